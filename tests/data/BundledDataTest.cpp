// The bundled data file as the program sees it: it must load on first start, come back byte for byte
// from the first save, and hold only groups that every window can work with.

#include "core/files/DataFileLocation.h"
#include "core/format/CommonFunction.h"
#include "core/model/ErrorCheckFunction.h"
#include "core/model/NumberText.h"
#include "core/text/TextCodec.h"
#include "core/uses/UnitReadings.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace pelvarin::test {
namespace {

// Two factor texts of 15 significant digits are each within 5e-15 of their true value, relatively;
// their product is 1 within about twice that (the doubles they read as add far less).
constexpr double ReciprocalTolerance = 1.01e-14;

class BundledDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bytes = readBytes(QStringLiteral(PELVARIN_SOURCE_DATA_FILE));
        ASSERT_FALSE(bytes.isEmpty()) << "cannot read " << PELVARIN_SOURCE_DATA_FILE;
        const LoadResult result = readDataBytes(bytes, table, messages.notifier());
        ASSERT_TRUE(result.ok()) << "status " << result.status << " at line " << result.line;
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    }

    QByteArray bytes;
    GroupTable table;
    MessageRecorder messages;
};

TEST_F(BundledDataTest, LoadsAsCodePage932AndSavesBackByteForByte)
{
    EXPECT_EQ(decideEncoding(bytes), TextEncoding::Cp932);
    EXPECT_EQ(table.origin().encoding, TextEncoding::Cp932);
    EXPECT_EQ(dataFileBytes(table), bytes);
    // The same through the save itself.
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("Pelvarin.dat"));
    ASSERT_TRUE(UnitDataSave(table, saved).ok);
    EXPECT_EQ(readBytes(saved), bytes);
}

TEST_F(BundledDataTest, TheCopyBuiltIntoTheProgramIsTheCommittedFile)
{
    EXPECT_EQ(bundledDataFile(), bytes);
}

TEST_F(BundledDataTest, EveryGroupIsCompleteAndEveryNameFitsTheFile)
{
    ASSERT_GE(table.UnitGroupNumber(), 1);
    ASSERT_LE(table.UnitGroupNumber(), GroupTable::MaxGroups);
    QSet<QString> groupNames;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& group = table.UnitGroup(k);
        const std::string where = "group " + std::to_string(k) + " " + group.GroupName.toStdString();
        EXPECT_TRUE(GroupNameCheck(group.GroupName)) << where;
        EXPECT_TRUE(fitsCodePage932(group.GroupName)) << where;
        EXPECT_EQ(trimmedBlanks(group.GroupName), group.GroupName) << where;
        // The converter and the lists pick a name's first holder; a second one could never be chosen.
        EXPECT_FALSE(groupNames.contains(group.GroupName)) << where << " appears twice";
        groupNames.insert(group.GroupName);

        const int n = group.UnitNumber;
        ASSERT_GE(n, 2) << where;
        ASSERT_LE(n, 50) << where;
        QSet<QString> unitNames;
        for (int i = 1; i <= n; ++i) {
            const QString name = group.Get_UnitName(i);
            EXPECT_TRUE(UnitNameCheck(name)) << where << " unit " << i;
            EXPECT_TRUE(fitsCodePage932(name)) << where << " unit " << i;
            EXPECT_EQ(trimmedBlanks(name), name) << where << " unit " << i;
            EXPECT_FALSE(unitNames.contains(name)) << where << " unit " << name.toStdString() << " appears twice";
            unitNames.insert(name);
        }

        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(group.Get_UnitConvVal(i, i), 1.0) << where << " unit " << i;
            for (int j = 1; j <= n; ++j) {
                const double factor = group.Get_UnitConvVal(i, j);
                EXPECT_TRUE(isStorableFactor(factor)) << where << " (" << i << ", " << j << ")";
                EXPECT_GT(factor, 0.0) << where << " (" << i << ", " << j << ")";
                const double product = factor * group.Get_UnitConvVal(j, i);
                EXPECT_LE(std::abs(product - 1.0), ReciprocalTolerance)
                    << where << " (" << i << ", " << j << ") x (" << j << ", " << i << ") = " << product;
            }
        }
    }
}

// The search finds a unit by its reading (つぼ finds 坪): every name written with a kanji must have one,
// in hiragana, as the search compares it.
TEST_F(BundledDataTest, EveryUnitNameWithAKanjiHasItsReadings)
{
    const auto hasKanji = [](const QString& name) {
        return std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
    };
    const auto isHiragana = [](const QString& reading) {
        return !reading.isEmpty() && std::all_of(reading.begin(), reading.end(), [](QChar c) {
            return c.script() == QChar::Script_Hiragana || c == u'ー';
        });
    };
    int named = 0;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& group = table.UnitGroup(k);
        for (int i = 1; i <= group.UnitNumber; ++i) {
            const QString name = group.Get_UnitName(i);
            if (!hasKanji(name))
                continue;
            ++named;
            const QStringList readings = unitReadings(name, group.GroupName);
            EXPECT_FALSE(readings.isEmpty()) << group.GroupName.toStdString() << " " << name.toStdString();
            for (const QString& reading : readings)
                EXPECT_TRUE(isHiragana(reading)) << name.toStdString() << " " << reading.toStdString();
        }
    }
    EXPECT_GT(named, 0);
}

} // namespace
} // namespace pelvarin::test
