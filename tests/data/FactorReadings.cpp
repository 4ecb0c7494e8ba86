// Prints the reading of every factor of a data file, for check_readings.py to hold against the exact ratios
// of the definitions table: one line per factor, "group<TAB>unit i<TAB>unit j<TAB>reading<TAB>kind", the
// reading as numerator/denominator and kind "fraction" where the rule read a fraction, "written" where the
// factor reads as its decimal as written.

#include "core/format/DataFile.h"
#include "core/model/ExactNumber.h"
#include "core/model/FactorReading.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace pelvarin;
    if (argc != 2) {
        std::fprintf(stderr, "usage: factor_readings DATAFILE\n");
        return 2;
    }
    GroupTable table;
    test::MessageRecorder messages;
    if (!readDataBytes(test::readBytes(QString::fromLocal8Bit(argv[1])), table, messages.notifier()).ok()) {
        std::fprintf(stderr, "factor_readings: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int g = 1; g <= table.UnitGroupNumber(); ++g) {
        const clsUnitGroup& group = table.UnitGroup(g);
        for (int i = 1; i <= group.UnitNumber; ++i) {
            for (int j = 1; j <= group.UnitNumber; ++j) {
                const ExactNumber reading = group.factorReading(i, j);
                const double factor = group.Get_UnitConvVal(i, j);
                const std::optional<DecimalNumber> written = readDecimalNumber(numberText(factor));
                const bool asWritten = written && reading == ExactNumber::fromDecimal(*written);
                std::printf("%s\t%s\t%s\t%s/%s\t%s\n", group.GroupName.stored().toUtf8().constData(),
                            group.Get_UnitName(i).stored().toUtf8().constData(),
                            group.Get_UnitName(j).stored().toUtf8().constData(), reading.numerator().str().c_str(),
                            reading.denominator().str().c_str(), asWritten ? "written" : "fraction");
            }
        }
    }
    return 0;
}
