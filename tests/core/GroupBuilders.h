#pragma once

#include "core/format/DataFile.h"
#include "core/model/GroupTable.h"
#include "core/model/clsUnitGroup.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/StoredNames.h"
#include "tests/support/TestFiles.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace pelvarin::test {

// A complete group whose factors are given as the rows of the matrix.
inline clsUnitGroup makeGroup(const QString& name, const QStringList& units,
                              std::initializer_list<std::initializer_list<double>> factors)
{
    const std::vector<std::vector<double>> rows(factors.begin(), factors.end());
    return clsUnitGroup::fromNamesAndFactors(StoredName(name), storedNames(units), [&](int i, int j) {
        return rows[std::size_t(i - 1)][std::size_t(j - 1)];
    });
}

// The group of the data file's worked example: 圧力 with kPa and Pa.
inline clsUnitGroup pressureGroup()
{
    return makeGroup(QStringLiteral("圧力"), {QStringLiteral("kPa"), QStringLiteral("Pa")}, {{1, 1000}, {0.001, 1}});
}

inline clsUnitGroup metreGroup()
{
    return makeGroup(QStringLiteral("長さ"), {QStringLiteral("m"), QStringLiteral("cm")}, {{1, 100}, {0.01, 1}});
}

// The bundled data file's groups read into table, as the program reads them.
inline LoadResult readBundledData(GroupTable& table)
{
    MessageRecorder messages;
    return readDataBytes(readBytes(QStringLiteral(PELVARIN_SOURCE_DATA_FILE)), table, messages.notifier());
}

inline std::vector<std::vector<double>> factorsOf(const clsUnitGroup& group)
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= group.UnitNumber; ++i) {
        rows.emplace_back();
        for (int j = 1; j <= group.UnitNumber; ++j)
            rows.back().push_back(group.Get_UnitConvVal(i, j));
    }
    return rows;
}

inline QStringList namesOf(const clsUnitGroup& group)
{
    QStringList names;
    for (int i = 1; i <= group.UnitNumber; ++i)
        names << group.Get_UnitName(i).stored();
    return names;
}

} // namespace pelvarin::test
