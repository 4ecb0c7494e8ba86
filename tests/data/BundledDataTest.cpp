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

using namespace Qt::Literals::StringLiterals;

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
        const std::string where = "group " + std::to_string(k) + " " + group.GroupName.stored().toStdString();
        EXPECT_TRUE(GroupNameCheck(group.GroupName.stored())) << where;
        EXPECT_TRUE(fitsCodePage932(group.GroupName.stored())) << where;
        EXPECT_EQ(trimmedBlanks(group.GroupName.stored()), group.GroupName.stored()) << where;
        // The converter and the lists pick a name's first holder; a second one could never be chosen.
        EXPECT_FALSE(groupNames.contains(group.GroupName.stored())) << where << " appears twice";
        groupNames.insert(group.GroupName.stored());

        const int n = group.UnitNumber;
        ASSERT_GE(n, 2) << where;
        ASSERT_LE(n, 50) << where;
        QSet<QString> unitNames;
        for (int i = 1; i <= n; ++i) {
            const QString name = group.Get_UnitName(i).stored();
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
            const QString name = group.Get_UnitName(i).stored();
            if (!hasKanji(name))
                continue;
            ++named;
            const QStringList readings = unitReadings(name, group.GroupName.stored());
            EXPECT_FALSE(readings.isEmpty()) << group.GroupName.stored().toStdString() << " " << name.toStdString();
            for (const QString& reading : readings)
                EXPECT_TRUE(isHiragana(reading)) << name.toStdString() << " " << reading.toStdString();
        }
    }
    EXPECT_GT(named, 0);
}

// Rooms are measured in mats: 帖 at the size the real-estate rules use, and the regional mats by their
// sizes in 尺 (1 坪 is two 中京間 mats, 6 尺 by 6 尺).
TEST_F(BundledDataTest, HoldsTheMatsRoomsAreMeasuredIn)
{
    const int g = table.groupNamed(QStringLiteral("面積(尺貫法)"));
    ASSERT_NE(g, 0);
    const clsUnitGroup& group = table.UnitGroup(g);
    const int m2 = group.unitNamed(QStringLiteral("m2"));
    const int tsubo = group.unitNamed(QStringLiteral("坪"));
    const struct
    {
        const char16_t* name;
        const char* squareMetres;
    } mats[] = {{u"帖", "1.62"},
                {u"畳(京間)", "1.82231404958678"},
                {u"畳(中京間)", "1.65289256198347"},
                {u"畳(江戸間)", "1.544536271809"},
                {u"畳(団地間)", "1.43985307621671"}};
    for (const auto& mat : mats) {
        const int u = group.unitNamed(QString::fromUtf16(mat.name));
        ASSERT_NE(u, 0) << QString::fromUtf16(mat.name).toStdString();
        EXPECT_EQ(numberText(group.Get_UnitConvVal(u, m2)), QString::fromLatin1(mat.squareMetres))
            << QString::fromUtf16(mat.name).toStdString();
        EXPECT_EQ(unitReadings(mat.name, group.GroupName.stored()).mid(0, 2),
                  (QStringList{QStringLiteral("じょう"), QStringLiteral("たたみ")}).mid(0, mat.name[1] ? 2 : 1));
    }
    EXPECT_EQ(numberText(group.Get_UnitConvVal(tsubo, group.unitNamed(QStringLiteral("畳(中京間)")))),
              QStringLiteral("2"));
}

// A Japanese user says the Western units by their katakana names: every Latin name has one, except the
// compound names and the names said letter by letter, listed here; an alias with a kanji has its readings.
TEST_F(BundledDataTest, EveryLatinNameHasTheNamesUsersSay)
{
    const QSet<QString> leftOut = {
        // 速さ, 加速度
        u"km/h"_s, u"m/s"_s, u"m/min"_s, u"km/s"_s, u"mph"_s, u"ft/s"_s, u"G"_s, u"m/s2"_s, u"cm/s2"_s, u"km/h/s"_s,
        u"ft/s2"_s,
        // 体積: カップ is the Japanese cup of 200 mL, not this one
        u"cup(US)"_s,
        // 圧力, エネルギー, 仕事率: compounds, letters, and cal(IT), whose カロリー is cal's
        u"kgf/cm2"_s, u"psi"_s, u"cal(IT)"_s, u"kgf・m"_s, u"kcal/h"_s, u"Btu/h"_s, u"kgf・m/s"_s,
        // トルク
        u"kgf・cm"_s, u"gf・cm"_s, u"lbf・ft"_s, u"lbf・in"_s, u"ozf・in"_s, u"dyn・cm"_s,
        // 周波数・回転数
        u"rpm"_s, u"rps"_s, u"rad/s"_s,
        // 密度
        u"kg/m3"_s, u"g/cm3"_s, u"g/mL"_s, u"kg/L"_s, u"t/m3"_s, u"g/L"_s, u"mg/L"_s, u"lb/ft3"_s, u"lb/in3"_s,
        u"lb/USgal"_s,
        // 流量
        u"L/min"_s, u"L/s"_s, u"L/h"_s, u"m3/h"_s, u"m3/min"_s, u"m3/s"_s, u"mL/min"_s, u"gpm(US)"_s, u"ft3/min"_s,
        // 燃費, 燃料消費率
        u"km/L"_s, u"mpg(US)"_s, u"mpg(UK)"_s, u"L/100km"_s, u"L/km"_s, u"mL/km"_s,
        // データ転送速度
        u"bps"_s, u"kbps"_s, u"Mbps"_s, u"Gbps"_s, u"B/s"_s, u"kB/s"_s, u"MB/s"_s, u"GB/s"_s, u"KiB/s"_s, u"MiB/s"_s,
        u"GiB/s"_s};
    const auto hasKanji = [](const QString& name) {
        return std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
    };
    const auto isLatin = [](const QString& name) {
        return std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Latin; });
    };
    QSet<QString> seen;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& group = table.UnitGroup(k);
        for (int i = 1; i <= group.UnitNumber; ++i) {
            const QString name = group.Get_UnitName(i).stored();
            const QStringList aliases = unitAliases(name, group.GroupName.stored());
            if (leftOut.contains(name)) {
                seen.insert(name);
                EXPECT_TRUE(aliases.isEmpty()) << name.toStdString() << " is listed as left out";
            } else if (isLatin(name) && !hasKanji(name)) {
                EXPECT_FALSE(aliases.isEmpty()) << group.GroupName.stored().toStdString() << " " << name.toStdString();
            }
            for (const QString& alias : aliases) {
                EXPECT_EQ(unitCalled(group, alias), i) << name.toStdString() << " " << alias.toStdString();
                if (hasKanji(alias)) {
                    EXPECT_FALSE(unitReadings(alias, group.GroupName.stored()).isEmpty()) << alias.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(seen, leftOut); // every name left out is one of the file's
}

} // namespace
} // namespace pelvarin::test
