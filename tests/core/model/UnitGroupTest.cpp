/*
 * Exercises a group of units held as a name, a unit count, a list of unit names and a square table
 * of factors, where cell (i, j) tells how many units j make one unit i. Units are numbered from 1.
 * Groups come from a builder, from names and a factor function, or from growing an existing group;
 * each test then changes one and reads back the count, names and cells. The text made for the data
 * file doubles as a snapshot of the whole state, so a refused add or delete can be shown to leave
 * nothing changed.
 */
#include "core/model/clsUnitGroup.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/MessageRecorder.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

using test::factorsOf;
using test::makeGroup;
using test::MessageRecorder;
using test::namesOf;

// Compared whole with what UnitDel sends, so the two texts must stay identical to the character.
const QString NoMoreUnits = QStringLiteral("これ以上単位は削除できません");

// a, b, c with factors that tell every entry apart: (i, j) = 10^(j - i) * (1 + (i + j) / 100) off the diagonal.
clsUnitGroup abcGroup()
{
    // Opposite cells are not exact reciprocals: 12 * 0.083 is 0.996. A cell that was recomputed
    // from its mirror instead of being kept would therefore show up in the tests that use this
    // group.
    return makeGroup(QStringLiteral("abc"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                     {{1, 12, 130}, {0.083, 1, 14}, {0.0077, 0.071, 1}});
}

TEST(UnitGroup, FreshGroupIsEmpty)
{
    const clsUnitGroup group;
    EXPECT_TRUE(group.GroupName.isEmpty());
    EXPECT_EQ(group.UnitNumber, 0);
    // The first line of the file text is group name, count, then unit names, so an empty name and
    // no units begin with a comma and 0.
    EXPECT_TRUE(group.EditForWriteOnFile().startsWith(QStringLiteral(",0")));
}

TEST(UnitGroup, SizingClearsEveryEntry)
{
    clsUnitGroup group = abcGroup();
    // The size is already 3 here, so this shows that sizing to the same size still wipes names and
    // factors; even the diagonal becomes 0, not 1.
    group.Redim_UnitNameAndUnitConvVal(3);
    EXPECT_EQ(namesOf(group), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(factorsOf(group), (std::vector<std::vector<double>>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(group.UnitNumber, 3);

    // The count follows the size, so the two can never disagree.
    group.Redim_UnitNameAndUnitConvVal(2);
    EXPECT_EQ(group.UnitNumber, 2);
    EXPECT_EQ(namesOf(group), QStringList({QString(), QString()}));
    EXPECT_EQ(factorsOf(group), (std::vector<std::vector<double>>{{0, 0}, {0, 0}}));
}

struct BuildCase
{
    int units;
    double factor; // one unit k is factor units k + 1
};

// A group built whole: the count equals what is stored, the diagonal is 1 and each pair of cells
// across it are reciprocals, for the smallest, a middling and the largest group and for factors near
// both ends of the range.
TEST(UnitGroup, BuiltWhole)
{
    // 1e-300 and 1e300 are each other's reciprocals and both are finite, so neighbouring cells
    // stay storable in either direction. A factor such as 1e-310 would not do, as its reciprocal
    // overflows.
    const BuildCase cases[] = {{2, 1000},    {3, 1000},  {50, 1000}, {2, 1e-300}, {3, 1e-300},
                               {50, 1e-300}, {2, 1e300}, {3, 1e300}, {50, 1e300}};
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " units, factor " << c.factor);
        QStringList names;
        for (int k = 1; k <= c.units; ++k)
            names << QStringLiteral("u%1").arg(k);
        // Powers of the factor leave the double range within a few steps; only neighbours are related
        // by the factor itself, the rest keep exact powers of two.
        const auto factor = [&](int i, int j) {
            if (j == i + 1)
                return c.factor;
            if (i == j + 1)
                return 1.0 / c.factor;
            // Cell (1, 3) is 4 and (3, 1) is 0.25, exact reciprocals without rounding. With 50
            // units the exponents run only from -49 to 49.
            return std::ldexp(1.0, j - i);
        };
        const clsUnitGroup group =
            clsUnitGroup::fromNamesAndFactors(StoredName(QStringLiteral("g")), test::storedNames(names), factor);
        EXPECT_EQ(group.UnitNumber, c.units);
        EXPECT_EQ(namesOf(group), names);
        // The first line and every row but the last end in a line break, and the last row has
        // none, so three units give three breaks.
        EXPECT_EQ(group.EditForWriteOnFile().count(QStringLiteral("\r\n")), c.units); // one line per row
        for (int i = 1; i <= c.units; ++i) {
            EXPECT_EQ(group.Get_UnitConvVal(i, i), 1.0) << i;
            // The last unit has no neighbour after it; without this guard i + 1 would be outside
            // the group.
            if (i < c.units) {
                EXPECT_EQ(group.Get_UnitConvVal(i + 1, i), 1.0 / group.Get_UnitConvVal(i, i + 1)) << i;
            }
            for (int j = 1; j <= c.units; ++j)
                EXPECT_EQ(group.Get_UnitConvVal(i, j), factor(i, j)) << i << "," << j;
        }
        // The two-unit factory must build the very same group from a single factor. The list of
        // names counts from 0 while units count from 1, so names[0] is unit 1.
        if (c.units == 2) {
            const clsUnitGroup pair = clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("g")), StoredName(names[0]),
                                                                 StoredName(names[1]), c.factor);
            EXPECT_EQ(pair.UnitNumber, 2);
            EXPECT_EQ(factorsOf(pair), factorsOf(group));
            EXPECT_EQ(pair.EditForWriteOnFile(), group.EditForWriteOnFile());
        }
    }
}

TEST(UnitGroup, FactorsFromNumericText)
{
    clsUnitGroup group = abcGroup();
    // Blanks around the number are dropped and an exponent is read.
    group.Input_UnitConvVal(1, 2, QStringLiteral(" 1e3 "));
    EXPECT_EQ(group.Get_UnitConvVal(1, 2), 1000.0);
    group.Input_UnitConvVal(1, 3, QStringLiteral("-2.5"));
    EXPECT_EQ(group.Get_UnitConvVal(1, 3), -2.5);
}

// Worked example: metre and centimetre, then millimetre as 0.1 centimetre.
TEST(UnitAdd, MillimetreFromCentimetre)
{
    clsUnitGroup group = test::metreGroup();
    // The new unit is 0.1 of unit 2, so its row is 0.1 times row 2: 0.1 * 0.01 = 0.001 and 0.1 * 1
    // = 0.1. Its column holds the reciprocals, 1000 and 10.
    ASSERT_TRUE(group.UnitAdd(StoredName(QStringLiteral("mm")), 0.1, 2));

    EXPECT_EQ(group.UnitNumber, 3);
    EXPECT_EQ(namesOf(group), QStringList({QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm")}));
    const double row3[] = {0.001, 0.1, 1};
    const double column3[] = {1000, 10, 1};
    for (int j = 1; j <= 3; ++j) {
        // Products and reciprocals of decimal fractions may be off in the last bits, hence a
        // comparison with tolerance here and exact ones below for cells that are merely kept or
        // multiplied by 1.
        EXPECT_DOUBLE_EQ(group.Get_UnitConvVal(3, j), row3[j - 1]) << j;
        EXPECT_DOUBLE_EQ(group.Get_UnitConvVal(j, 3), column3[j - 1]) << j;
    }
    // The old factors stay as they were; the diagonal is exactly 1.
    EXPECT_EQ(group.Get_UnitConvVal(1, 2), 100.0);
    EXPECT_EQ(group.Get_UnitConvVal(2, 1), 0.01);
    EXPECT_EQ(group.Get_UnitConvVal(3, 3), 1.0);
    EXPECT_EQ(group.Get_UnitConvVal(3, 2), 0.1); // factor (m, ExistUnit) is ConvVal itself
    EXPECT_EQ(group.EditForWriteOnFile(), QStringLiteral("長さ,3,m,cm,mm\r\n1,100,1000\r\n0.01,1,10\r\n0.001,0.1,1"));
}

TEST(UnitAdd, FromTheLastUnitScalesTheLastRow)
{
    clsUnitGroup group = abcGroup();
    // Copied before the add, because the expected row is worked out from the old factors.
    const clsUnitGroup old = group;
    ASSERT_TRUE(group.UnitAdd(StoredName(QStringLiteral("d")), 2.5, 3));

    ASSERT_EQ(group.UnitNumber, 4);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(group.Get_UnitConvVal(4, j), 2.5 * old.Get_UnitConvVal(3, j)) << j;
        // The new column comes from the new row, not from the old column. Cell (4, 1) is 2.5 *
        // 0.0077 = 0.01925, so (1, 4) is about 51.95, whereas 130 / 2.5 would be 52.
        EXPECT_EQ(group.Get_UnitConvVal(j, 4), 1.0 / group.Get_UnitConvVal(4, j)) << j;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(group.Get_UnitConvVal(i, j), old.Get_UnitConvVal(i, j)) << i << ',' << j;
    }
    EXPECT_EQ(group.Get_UnitConvVal(4, 4), 1.0);
}

TEST(UnitAdd, NameIsStoredAsPassed)
{
    clsUnitGroup group = test::metreGroup();
    // The value is given as text here. Its blanks are ignored, while those in the name are part of
    // the name.
    ASSERT_TRUE(group.UnitAdd(StoredName(QStringLiteral(" mm ")), QStringLiteral(" 0.1 "), 2));
    EXPECT_EQ(group.Get_UnitName(3), QStringLiteral(" mm "));
    EXPECT_DOUBLE_EQ(group.Get_UnitConvVal(3, 1), 0.001);
}

TEST(UnitAdd, GrowsToFiftyUnits)
{
    clsUnitGroup group = test::metreGroup();
    // Each new unit is 2 of the one before it, so unit 50 is 48 doublings away from unit 2, and
    // one more step by 0.01 leads to unit 1.
    for (int k = 3; k <= 50; ++k)
        ASSERT_TRUE(group.UnitAdd(StoredName(QStringLiteral("u%1").arg(k)), 2.0, k - 1));
    ASSERT_EQ(group.UnitNumber, 50);
    EXPECT_DOUBLE_EQ(group.Get_UnitConvVal(50, 2), std::pow(2.0, 48));
    EXPECT_DOUBLE_EQ(group.Get_UnitConvVal(2, 50), std::pow(2.0, -48));
    EXPECT_DOUBLE_EQ(group.Get_UnitConvVal(50, 1), std::pow(2.0, 48) * 0.01);
}

// A factor whose number text would not read back as a finite, non-zero double is never stored: the
// data file would no longer load. The group stays as it was and the caller hears of it.
TEST(UnitAdd, RefusesFactorsThatCannotBeStored)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The new row is convVal times row existUnit, and every cell and its reciprocal must be
    // storable. In the first case 1e10 * 1e300 overflows; in the third 1e-300 * 1e-20 is 1e-320,
    // still above 0, but its reciprocal is infinite. The largest double passes because its
    // reciprocal, about 5.6e-309, is subnormal yet not 0.
    const struct
    {
        const char* why;
        double existing; // factor (1, 2) of the group; (2, 1) is its reciprocal
        double convVal;
        int existUnit;
        bool accepted;
    } cases[] = {
        {"row overflows", 1e300, 1e10, 1, false},
        {"row underflows to 0", 1e-300, 1e-300, 1, false},
        {"row is subnormal, its reciprocal overflows", 1e-300, 1e-20, 1, false},
        {"reciprocal of the new factor itself overflows", 2.0, 1e-310, 2, false},
        {"factor is 0", 2.0, 0.0, 1, false},
        {"factor is infinite", 2.0, inf, 1, false},
        {"factor is not a number", 2.0, nan, 1, false},
        {"largest double is fine", 1.0, std::numeric_limits<double>::max(), 1, true},
        {"large but finite both ways", 1e150, 1e150, 2, true},
        {"negative factors are allowed", -4.0, -0.5, 1, true},
    };
    for (const auto& c : cases) {
        clsUnitGroup group = makeGroup(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")},
                                       {{1, c.existing}, {1 / c.existing, 1}});
        const QString before = group.EditForWriteOnFile();
        EXPECT_EQ(group.CanUnitAdd(c.convVal, c.existUnit), c.accepted) << c.why;
        EXPECT_EQ(group.EditForWriteOnFile(), before) << c.why; // asking changes nothing
        // The add must give the same verdict as the question asked before it, for accepted and
        // refused factors alike.
        EXPECT_EQ(group.UnitAdd(StoredName(QStringLiteral("c")), c.convVal, c.existUnit), c.accepted) << c.why;
        if (!c.accepted) {
            EXPECT_EQ(group.UnitNumber, 2) << c.why;
            EXPECT_EQ(group.EditForWriteOnFile(), before) << c.why;
        } else {
            EXPECT_EQ(group.UnitNumber, 3) << c.why;
        }
    }
}

TEST(UnitAdd, RefusesValuesThatAreNotNumericText)
{
    // No text, letters, a decimal comma, and a number beyond the range of a double: each is
    // refused before the group grows.
    for (const char* text : {"", "abc", "1,5", "1e400"}) {
        clsUnitGroup group = test::metreGroup();
        EXPECT_FALSE(group.UnitAdd(StoredName(QStringLiteral("mm")), QString::fromLatin1(text), 2)) << text;
        EXPECT_EQ(group.UnitNumber, 2) << text;
        EXPECT_EQ(namesOf(group), QStringList({QStringLiteral("m"), QStringLiteral("cm")})) << text;
    }
}

struct DelCase
{
    // Number of the unit to delete, counted from 1; names and factors are what must remain.
    int del;
    QStringList names;
    std::vector<std::vector<double>> factors;
};

TEST(UnitDel, RemovesTheUnitsRowAndColumn)
{
    // Deleting unit 2 keeps the four corner cells, so the old (1, 3) = 130 moves to (1, 2) and the
    // old (3, 1) = 0.0077 to (2, 1). The kept values move unchanged.
    const DelCase cases[] = {
        {1, {QStringLiteral("b"), QStringLiteral("c")}, {{1, 14}, {0.071, 1}}},
        {2, {QStringLiteral("a"), QStringLiteral("c")}, {{1, 130}, {0.0077, 1}}},
        {3, {QStringLiteral("a"), QStringLiteral("b")}, {{1, 12}, {0.083, 1}}},
    };
    for (const DelCase& c : cases) {
        clsUnitGroup group = abcGroup();
        MessageRecorder messages;
        EXPECT_TRUE(group.UnitDel(c.del, messages.notifier())) << c.del;
        EXPECT_EQ(group.UnitNumber, 2) << c.del;
        EXPECT_EQ(namesOf(group), c.names) << c.del;
        EXPECT_EQ(factorsOf(group), c.factors) << c.del;
        EXPECT_TRUE(messages.texts.isEmpty()) << c.del;
        EXPECT_EQ(group.GroupName, QStringLiteral("abc"));
    }
}

TEST(UnitDel, SeveralUnitsFromTheHighestDown)
{
    clsUnitGroup group = abcGroup();
    ASSERT_TRUE(group.UnitAdd(StoredName(QStringLiteral("d")), 3.0, 1));
    MessageRecorder messages;
    // Deleting a unit moves all later ones down by one number. Taking 4 first leaves b as unit 2;
    // taking 2 first would make d unit 3 and leave no unit 4.
    ASSERT_TRUE(group.UnitDel(4, messages.notifier()));
    ASSERT_TRUE(group.UnitDel(2, messages.notifier()));
    EXPECT_EQ(namesOf(group), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(factorsOf(group), (std::vector<std::vector<double>>{{1, 130}, {0.0077, 1}}));
}

TEST(UnitDel, RefusesBelowTwoUnits)
{
    clsUnitGroup group = test::metreGroup();
    const QString before = group.EditForWriteOnFile();
    MessageRecorder messages;
    // Two units are the minimum, so neither of them can go, whichever number is given.
    EXPECT_FALSE(group.UnitDel(1, messages.notifier()));
    EXPECT_EQ(messages.texts, QStringList({NoMoreUnits})); // once per call
    EXPECT_EQ(group.EditForWriteOnFile(), before);

    EXPECT_FALSE(group.UnitDel(2, messages.notifier()));
    EXPECT_EQ(messages.texts, QStringList({NoMoreUnits, NoMoreUnits}));
    EXPECT_FALSE(group.UnitDel(1, Notify())); // nobody listening: still refused, nothing breaks
    EXPECT_EQ(group.EditForWriteOnFile(), before);
}

TEST(UnitGroupShow, OneLinePerUnit)
{
    const clsUnitGroup group = test::metreGroup();
    // An empty field stands between the name and the first factor, and the last line also ends in
    // a line break, unlike the data file text.
    const QString expected = QStringLiteral("GroupName is 長さ\r\nm, , 1 , 100\r\ncm, , 0.01 , 1\r\n");
    EXPECT_EQ(group.ShowText(), expected);
    MessageRecorder messages;
    // The whole text arrives as one message, not one per line.
    group.Show(messages.notifier());
    EXPECT_EQ(messages.texts, QStringList({expected}));
    // With no listener, showing the group must simply do nothing.
    group.Show(Notify());
}

} // namespace
} // namespace pelvarin
