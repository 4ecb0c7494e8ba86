#include "core/model/clsUnitGroup.h"

#include "core/Texts.h"
#include "core/format/CountedPart.h"
#include "core/model/ErrorCheckFunction.h"
#include "core/model/NumberText.h"
#include "core/text/LineReader.h"

#include <cmath>

// A group's lines in the data file's layout: the line skipped before it, the header line (name, count,
// unit names) and one line of factors per unit. The members are clsUnitGroup's; their bodies are here
// because they are the layout's rules, which the model does not know.

namespace pelvarin {

GroupReadResult clsUnitGroup::DataGetFromFile(LineReader& FileNumber, const Notify& notify)
{
    // The empty line before the group: whatever it holds is read past.
    if (!FileNumber.skipLine())
        return GroupReadResult::ReadFault;

    // The name, the count and at most MaxUnits names; the fields after them are read past. A field too
    // long to keep is no name and no number, so it fails its check like any other bad field.
    const LineFields* header = FileNumber.nextFields(MaxUnits + 2);
    if (!header)
        return GroupReadResult::ReadFault;

    GroupName = StoredName(header->at(0).toString());
    const std::optional<double> count = header->tooLong(1) ? std::nullopt : readNumericText(header->at(1));
    const std::optional<int> units = count ? unitCountOf(*count) : std::nullopt;
    if (header->tooLong(0) || !GroupNameCheck(GroupName.stored()) || !units)
        return GroupReadResult::Bad;
    const int n = *units;
    Redim_UnitNameAndUnitConvVal(n);
    for (int i = 1; i <= n; ++i) {
        const QString name = header->at(std::size_t(i + 1)).toString();
        if (header->tooLong(std::size_t(i + 1)) || !UnitNameCheck(name))
            return GroupReadResult::Bad;
        Input_UnitName(i, StoredName(name));
    }

    // The factors are read from their bytes as Latin-1 text, undecoded. That gives the answer their
    // decoded text would: ASCII bytes are themselves in both encodings of the file, numeric text is ASCII
    // alone, and a byte outside ASCII, however it decodes, never becomes an ASCII character, so a field
    // holding one is no number either way.
    for (int i = 1; i <= n; ++i) {
        const LineFields* factors = FileNumber.nextFieldBytes(std::size_t(n));
        if (!factors)
            return GroupReadResult::ReadFault;
        for (int j = 1; j <= n; ++j) {
            const std::size_t field = std::size_t(j - 1);
            const std::optional<double> value =
                factors->tooLong(field) ? std::nullopt : readNumericText(QLatin1StringView(factors->bytesAt(field)));
            if (!value || *value == 0) {
                if (notify)
                    notify(texts::errorHere3());
                return GroupReadResult::Bad;
            }
            Input_UnitConvVal(i, j, *value);
        }
    }
    return GroupReadResult::Good;
}

QString clsUnitGroup::HeaderLineForFile() const
{
    QString text = GroupName.stored() + u',' + QString::number(UnitNumber);
    for (int i = 1; i <= UnitNumber; ++i)
        text += u',' + Get_UnitName(i).stored();
    return text;
}

void clsUnitGroup::appendFactorLines(QByteArray& out) const
{
    for (int i = 1; i <= UnitNumber; ++i) {
        // Each line is written straight into out, in room made for the longest it could be.
        const qsizetype at = out.size();
        out.resize(at + 2 + qsizetype(UnitNumber) * qsizetype(NumberTextRoom + 1));
        char* p = out.data() + at;
        *p++ = '\r';
        *p++ = '\n';
        for (int j = 1; j <= UnitNumber; ++j) {
            if (j > 1)
                *p++ = ',';
            p = writeNumberText(Get_UnitConvVal(i, j), p);
        }
        out.resize(p - out.constData());
    }
}

QString clsUnitGroup::EditForWriteOnFile() const
{
    QByteArray factors;
    appendFactorLines(factors);
    return HeaderLineForFile() + QLatin1StringView(factors);
}

} // namespace pelvarin
