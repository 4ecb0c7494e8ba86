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

} // namespace pelvarin::test
