#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace pelvarin::test {

// Groups whose names need each part of the search's folding: full-width and half-width forms, upper
// and lower case, katakana and hiragana.
inline QStringList searchDataLines()
{
    return {QStringLiteral(" 3 "),
            QString(),
            QStringLiteral("長さ,3,m,km,マイル"),
            QStringLiteral("1,0.001,0.000621371192237334"),
            QStringLiteral("1000,1,0.621371192237334"),
            QStringLiteral("1609.344,1.609344,1"),
            QString(),
            QStringLiteral("圧力,2,kPa,Pa"),
            QStringLiteral("1,1000"),
            QStringLiteral("0.001,1"),
            QString(),
            QStringLiteral("エネルギー,2,J,cal"),
            QStringLiteral("1,0.239005736137667"),
            QStringLiteral("4.184,1")};
}

struct SearchCase
{
    QString query;
    // The matches, best first, each "group\tunit" or, when found through an alias, "group\tunit\talias", as
    // the converter prints them.
    QStringList found;
};

// The matching rule as users meet it; the search window and the converter both run this table.
inline std::vector<SearchCase> searchCases()
{
    const QString metre = QStringLiteral("長さ\tm");
    const QString kilometre = QStringLiteral("長さ\tkm");
    const QString mile = QStringLiteral("長さ\tマイル");
    const QString kilopascal = QStringLiteral("圧力\tkPa");
    const QString pascal = QStringLiteral("圧力\tPa");
    const QString joule = QStringLiteral("エネルギー\tJ");
    const QString calorie = QStringLiteral("エネルギー\tcal");
    return {
        {QStringLiteral("km"), {kilometre}},
        {QStringLiteral("ｋｍ"), {kilometre}},                // full-width letters
        {QStringLiteral("KM"), {kilometre}},                  // case
        {QStringLiteral("まいる"), {mile}},                   // hiragana finds katakana
        {QStringLiteral("ﾏｲﾙ"), {mile}},                      // half-width katakana
        {QStringLiteral("  pa  "), {pascal, kilopascal}},     // blanks around the query; the equal name first
        {QStringLiteral("えねるぎー"), {joule, calorie}},     // a group's name finds all its units
        {QStringLiteral("長"), {metre, kilometre, mile}},     // group name, in unit order
        {QStringLiteral("a"), {kilopascal, pascal, calorie}}, // file order across groups
        {QStringLiteral("m"), {metre, kilometre}},
        {QStringLiteral("ＰＡ"), {pascal, kilopascal}}, // full-width and upper case at once
        {QString(), {}},                                // an empty query matches nothing
        {QStringLiteral("   "), {}},
        {QStringLiteral("xyz"), {}},
    };
}

// Units of the traditional groups that are found by their readings, and a group of the user's own with a
// name the reading list holds.
inline QStringList readingDataLines()
{
    return {QStringLiteral(" 6 "),
            QString(),
            QStringLiteral("長さ(尺貫法),4,尺,寸,分,間"),
            QStringLiteral("1,10,100,0.166666666666667"),
            QStringLiteral("0.1,1,10,0.0166666666666667"),
            QStringLiteral("0.01,0.1,1,0.00166666666666667"),
            QStringLiteral("6,60,600,1"),
            QString(),
            QStringLiteral("面積(尺貫法),2,坪,勺"),
            QStringLiteral("1,100"),
            QStringLiteral("0.01,1"),
            QString(),
            QStringLiteral("体積(尺貫法),3,合,勺,石"),
            QStringLiteral("1,10,0.001"),
            QStringLiteral("0.1,1,0.0001"),
            QStringLiteral("1000,10000,1"),
            QString(),
            QStringLiteral("質量(尺貫法),2,貫,匁"),
            QStringLiteral("1,1000"),
            QStringLiteral("0.001,1"),
            QString(),
            QStringLiteral("時間,2,時間,分"),
            QStringLiteral("1,60"),
            QStringLiteral("0.0166666666666667,1"),
            QString(),
            QStringLiteral("広さ,2,畳,m2"),
            QStringLiteral("1,1.62"),
            QStringLiteral("0.617283950617284,1")};
}

inline std::vector<SearchCase> readingCases()
{
    return {
        {QStringLiteral("つぼ"), {QStringLiteral("面積(尺貫法)\t坪")}},
        {QStringLiteral("しゃく"),
         {QStringLiteral("長さ(尺貫法)\t尺"), QStringLiteral("面積(尺貫法)\t勺"), QStringLiteral("体積(尺貫法)\t勺")}},
        {QStringLiteral("もんめ"), {QStringLiteral("質量(尺貫法)\t匁")}},
        {QStringLiteral("こく"), {QStringLiteral("体積(尺貫法)\t石")}},
        {QStringLiteral("ふん"), {QStringLiteral("時間\t分")}},         // a length's 分 is ぶ
        {QStringLiteral("ツボ"), {QStringLiteral("面積(尺貫法)\t坪")}}, // katakana folds to the reading
        {QStringLiteral("じょう"), {QStringLiteral("広さ\t畳")}},       // a unit the user added
        {QStringLiteral("じかん"), {QStringLiteral("時間\t時間")}},     // the group of that name has no reading
    };
}

// Units said by other names than the file's (katakana and kanji aliases, readings that hold in one measure),
// the rank of a match, and a group of the user's own, whose name begins with no measure word.
inline QStringList saidNameDataLines()
{
    return {QStringLiteral(" 9 "),
            QString(),
            QStringLiteral("長さ,3,m,km,in"),
            QStringLiteral("1,0.001,39.3700787401575"),
            QStringLiteral("1000,1,39370.0787401575"),
            QStringLiteral("0.0254,0.0000254,1"),
            QString(),
            QStringLiteral("質量,2,kg,g"),
            QStringLiteral("1,1000"),
            QStringLiteral("0.001,1"),
            QString(),
            QStringLiteral("時間,2,時間,分"),
            QStringLiteral("1,60"),
            QStringLiteral("0.0166666666666667,1"),
            QString(),
            QStringLiteral("トルク,2,N・m,kgf・m"),
            QStringLiteral("1,0.101971621297793"),
            QStringLiteral("9.80665,1"),
            QString(),
            QStringLiteral("速さ,2,ノット,km/h"),
            QStringLiteral("1,1.852"),
            QStringLiteral("0.539956803455724,1"),
            QString(),
            QStringLiteral("長さ(尺貫法),3,尺,分,町"),
            QStringLiteral("1,100,0.00277777777777778"),
            QStringLiteral("0.01,1,2.77777777777778E-05"),
            QStringLiteral("360,36000,1"),
            QString(),
            QStringLiteral("面積(尺貫法),4,坪,段(反),町,m2"),
            QStringLiteral("1,0.00333333333333333,0.000333333333333333,3.30578512396694"),
            QStringLiteral("300,1,0.1,991.735537190083"),
            QStringLiteral("3000,10,1,9917.35537190083"),
            QStringLiteral("0.3025,0.00100833333333333,0.000100833333333333,1"),
            QString(),
            QStringLiteral("体積(尺貫法),2,升,斗"),
            QStringLiteral("1,0.1"),
            QStringLiteral("10,1"),
            QString(),
            QStringLiteral("広さ,3,畳,町,分"),
            QStringLiteral("1,1,1"),
            QStringLiteral("1,1,1"),
            QStringLiteral("1,1,1")};
}

inline std::vector<SearchCase> saidNameCases()
{
    return {
        {QStringLiteral("インチ"), {QStringLiteral("長さ\tin\tインチ")}},
        // An equal alias first; then those that contain it, by file order.
        {QStringLiteral("メートル"),
         {QStringLiteral("長さ\tm\tメートル"), QStringLiteral("長さ\tkm\tキロメートル"),
          QStringLiteral("トルク\tN・m\tニュートンメートル"), QStringLiteral("面積(尺貫法)\tm2\t平方メートル")}},
        // One name said for units of two groups: both are found.
        {QStringLiteral("キロ"), {QStringLiteral("長さ\tkm\tキロ"), QStringLiteral("質量\tkg\tキロ")}},
        // 分 is ぶ as a length, ふん as a time; a group of the user's own takes both.
        {QStringLiteral("ぶ"),
         {QStringLiteral("長さ(尺貫法)\t分"), QStringLiteral("広さ\t分"), QStringLiteral("面積(尺貫法)\t町"),
          QStringLiteral("広さ\t町")}},
        {QStringLiteral("ふん"), {QStringLiteral("時間\t分"), QStringLiteral("広さ\t分")}},
        {QStringLiteral("たたみ"), {QStringLiteral("広さ\t畳")}},
        // 町 is ちょうぶ as an area only.
        {QStringLiteral("ちょうぶ"), {QStringLiteral("面積(尺貫法)\t町"), QStringLiteral("広さ\t町")}},
        // Equal, then contained, then by the group's name alone.
        {QStringLiteral("と"),
         {QStringLiteral("体積(尺貫法)\t斗"), QStringLiteral("長さ\tm\tメートル"),
          QStringLiteral("長さ\tkm\tキロメートル"), QStringLiteral("トルク\tN・m\tニュートンメートル"),
          QStringLiteral("速さ\tノット"), QStringLiteral("面積(尺貫法)\tm2\t平方メートル"),
          QStringLiteral("トルク\tkgf・m")}},
        {QStringLiteral("反"), {QStringLiteral("面積(尺貫法)\t段(反)\t反")}},
        // An alias's own reading finds the unit through that alias.
        {QStringLiteral("へいべい"), {QStringLiteral("面積(尺貫法)\tm2\t平米")}},
        {QStringLiteral("広さ"), {QStringLiteral("広さ\t畳"), QStringLiteral("広さ\t町"), QStringLiteral("広さ\t分")}},
    };
}

} // namespace pelvarin::test
