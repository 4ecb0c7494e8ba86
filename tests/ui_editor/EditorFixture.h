#pragma once

#include "core/model/GroupTable.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestFiles.h"
#include "ui/common/MainFormFace.h"
#include "ui/editor/frmEditUnitFile.h"

#include <QStringList>

#include <memory>
#include <vector>

class QListWidget;
class QPushButton;

namespace pelvarin::test {

// Stands for the main window: answers its choices from three list positions and records every refresh.
class FakeMainForm : public MainFormFace
{
public:
    struct Init
    {
        int group, prevUnit, afterUnit;
        bool operator==(const Init&) const = default;
    };

    int group = 0, prevUnit = 0, afterUnit = 0; // 0-based positions
    std::vector<Init> inits;

    Selection currentSelection() const override
    {
        return {numberOfEntry(group), numberOfEntry(prevUnit), numberOfEntry(afterUnit)};
    }
    void MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit) override;
};

void PrintTo(const FakeMainForm::Init& init, std::ostream* os);

// A complete group: factor (i, j) = 10^(j-i), so every factor is non-zero and reciprocal.
clsUnitGroup makeGroup(const QString& name, const QStringList& unitNames);
// "<prefix>1" .. "<prefix>n".
QStringList numberedNames(const QString& prefix, int n);
// groups groups named G1.., group k with unitsOf(k) units named "g<k>u1"..
void fillTable(
    GroupTable& table, int groups, const std::function<int(int)>& unitsOf = [](int) { return 3; });

QStringList groupNames(const GroupTable& table);
QStringList unitNamesOf(const clsUnitGroup& group);
QStringList itemTexts(const QListWidget* list);
QList<int> selectedRows(const QListWidget* list);

// Clicks entry `row` of list as the user does, with modifiers (Ctrl adds to an extended selection).
void clickEntry(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void clickButton(QPushButton* button);
// Types text into widget as a user does: ASCII by key presses, anything else as an input method's
// committed text (the way Japanese text arrives).
void typeText(QWidget* widget, const QString& text);

// The editor under test on a table of its own, shown, with the scripted prompter and a fake main window.
class EditorTest : public TempDirTest
{
protected:
    GroupTable table;
    ScriptedPrompter prompter;
    FakeMainForm mainForm;
    std::unique_ptr<frmEditUnitFile> editor;

    QString dataPath() const { return path(QStringLiteral("Pelvarin.dat")); }
    void openEditor();

    template<typename T> T* child(const char* name) const
    {
        T* widget = editor->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QListWidget* groupList() const;
    QListWidget* unitList() const;
    QString caption(const char* labelName) const;
    void click(const char* buttonName) { clickButton(child<QPushButton>(buttonName)); }
};

} // namespace pelvarin::test
