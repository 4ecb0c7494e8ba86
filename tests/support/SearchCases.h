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
    // The matches in file order, each "group\tunit", as the converter prints them.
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
        {QStringLiteral("  pa  "), {kilopascal, pascal}},     // blanks around the query
        {QStringLiteral("えねるぎー"), {joule, calorie}},     // a group's name finds all its units
        {QStringLiteral("長"), {metre, kilometre, mile}},     // group name, in unit order
        {QStringLiteral("a"), {kilopascal, pascal, calorie}}, // file order across groups
        {QStringLiteral("m"), {metre, kilometre}},
        {QStringLiteral("ＰＡ"), {kilopascal, pascal}}, // full-width and upper case at once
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
        // A name keeps every reading it has, wherever it stands.
        {QStringLiteral("ふん"), {QStringLiteral("長さ(尺貫法)\t分"), QStringLiteral("時間\t分")}},
        {QStringLiteral("ツボ"), {QStringLiteral("面積(尺貫法)\t坪")}}, // katakana folds to the reading
        {QStringLiteral("じょう"), {QStringLiteral("広さ\t畳")}},       // a unit the user added
        {QStringLiteral("じかん"), {QStringLiteral("時間\t時間")}},     // the group of that name has no reading
    };
}

} // namespace pelvarin::test
