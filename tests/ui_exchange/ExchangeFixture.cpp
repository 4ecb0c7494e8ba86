/*
 * Composes the lines of data files, from one group up to a whole file, and fills the fixture's
 * table from them. load passes its lines through readDataBytes, so a test starts from a table that
 * was read like a file.
 */
#include "ExchangeFixture.h"

#include "core/format/CommonFunction.h"
#include "core/model/NumberText.h"

namespace pelvarin::test {

QStringList groupLines(const QString& name, int n)
{
    QString header = name + u',' + QString::number(n);
    for (int k = 1; k <= n; ++k)
        header += QStringLiteral(",u%1").arg(k);
    QStringList lines{header};
    for (int i = 1; i <= n; ++i) {
        QStringList factors;
        // For n = 2 the factor lines are "1,2" and "0.5,1".
        for (int j = 1; j <= n; ++j)
            factors << numberText(double(j) / double(i));
        lines << factors.join(u',');
    }
    return lines;
}

QStringList dataFileLines(const std::vector<QStringList>& groups)
{
    // The count stands between two spaces, as in " 2 ", which is also how the export tests expect
    // it.
    return dataFileLines(groups, QStringLiteral(" %1 ").arg(groups.size()));
}

QStringList dataFileLines(const std::vector<QStringList>& groups, const QString& countLine)
{
    QStringList lines{countLine};
    for (const QStringList& g : groups)
        lines << QString() << g;
    return lines;
}

std::vector<QStringList> numberedGroups(int n)
{
    std::vector<QStringList> groups;
    for (int k = 1; k <= n; ++k)
        groups.push_back(groupLines(QStringLiteral("G%1").arg(k)));
    return groups;
}

void ExchangeTest::load(const std::vector<QStringList>& groups)
{
    ASSERT_TRUE(readDataBytes(crlfLines(dataFileLines(groups), true), table, {}).ok());
    editor.RefillGroupList(0);
    // Forgets the refill made just above, so that a test finds just the calls its own steps cause.
    editor.calls.clear();
}

QStringList ExchangeTest::tableNames() const
{
    QStringList names;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        names << table.UnitGroup(k).GroupName.stored();
    return names;
}

} // namespace pelvarin::test
