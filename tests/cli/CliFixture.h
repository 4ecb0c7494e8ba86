#pragma once

#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pelvarin::test {

// A data file with what the converter's rules need: a repeated group name (長さ, groups 1 and 3), a
// repeated unit name (a, group 4), and lines with more fields than the group uses (group 2).
inline QByteArray converterDataFile()
{
    return crlfLines({QStringLiteral(" 4 "), QString(), QStringLiteral("長さ,3,m,cm,km"), QStringLiteral("1,100,0.001"),
                      QStringLiteral("0.01,1,1E-05"), QStringLiteral("1000,100000,1"), QString(),
                      QStringLiteral("圧力,2,kPa,Pa,extra"), QStringLiteral("1,1e3,7"), QStringLiteral("0.001,1"),
                      QString(), QStringLiteral("長さ,2,m,ft"), QStringLiteral("1,3.28083989501312"),
                      QStringLiteral("0.3048,1"), QString(), QStringLiteral("x,2,a,a"), QStringLiteral("1,2"),
                      QStringLiteral("0.5,1")},
                     true);
}

} // namespace pelvarin::test
