#pragma once

#include "core/model/GroupTable.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestFiles.h"
#include "ui/common/EditorFace.h"

#include <QStringList>

namespace pelvarin::test {

// The lines of one group as the data file holds them (header and factor lines): n units u1..un, one
// u1 being k units uk.
QStringList groupLines(const QString& name, int n = 2);
// A whole data file's lines: the count line, then each group behind an empty line.
QStringList dataFileLines(const std::vector<QStringList>& groups);
// The same with another count line.
QStringList dataFileLines(const std::vector<QStringList>& groups, const QString& countLine);
// Groups named "G1".."Gn".
std::vector<QStringList> numberedGroups(int n);

// A temporary directory, a table, the scripted prompter and a fake editor on group 1.
class ExchangeTest : public TempDirTest
{
protected:
    void load(const std::vector<QStringList>& groups);
    QStringList tableNames() const;
    // The texts of the notices and questions shown, in order.
    QStringList messages() const { return prompter.messages(); }

    GroupTable table;
    ScriptedPrompter prompter;
    RecordingEditor editor{table, 1};
};

} // namespace pelvarin::test
