/*
 * These helpers let the editor tests build group tables, drive widgets with simulated input and
 * read back what the lists and labels show. A test fills the table and sets the fake main window's
 * 0-based positions, calls openEditor, then clicks or types and compares the results. The fake
 * window logs each refresh, so tests can count them.
 */
#include "EditorFixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <ostream>

namespace pelvarin::test {

void FakeMainForm::MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit)
{
    // The log keeps the 1-based arguments, while the position fields become 0-based: (2, 3, 2) is
    // logged as given and stored as 1, 2, 1.
    inits.push_back({NowGroup, NowPreUnit, NowAftUnit});
    group = NowGroup - 1;
    prevUnit = NowPreUnit - 1;
    afterUnit = NowAftUnit - 1;
}

void PrintTo(const FakeMainForm::Init& init, std::ostream* os)
{
    *os << "MainForm_init(" << init.group << ", " << init.prevUnit << ", " << init.afterUnit << ")";
}

clsUnitGroup makeGroup(const QString& name, const QStringList& unitNames)
{
    return clsUnitGroup::fromNamesAndFactors(StoredName(name), storedNames(unitNames),
                                             [](int i, int j) { return std::pow(10.0, j - i); });
}

QStringList numberedNames(const QString& prefix, int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << prefix + QString::number(i);
    return names;
}

void fillTable(GroupTable& table, int groups, const std::function<int(int)>& unitsOf)
{
    table.clear();
    for (int k = 1; k <= groups; ++k)
        table.append(makeGroup(QStringLiteral("G%1").arg(k), numberedNames(QStringLiteral("g%1u").arg(k), unitsOf(k))));
}

QStringList groupNames(const GroupTable& table)
{
    QStringList names;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        names << table.UnitGroup(k).GroupName.stored();
    return names;
}

QStringList unitNamesOf(const clsUnitGroup& group)
{
    QStringList names;
    for (int u = 1; u <= group.UnitNumber; ++u)
        names << group.Get_UnitName(u).stored();
    return names;
}

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QList<int> selectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows << row;
    return rows;
}

void clickEntry(QListWidget* list, int row, Qt::KeyboardModifiers modifiers)
{
    QListWidgetItem* item = list->item(row);
    // A fatal assertion in a void helper leaves only the helper, so the calling test runs on after
    // the failure.
    ASSERT_NE(item, nullptr) << "row " << row;
    // The row must be scrolled into view first, or its rectangle could lie outside the viewport
    // that receives the click.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

void clickButton(QPushButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void typeText(QWidget* widget, const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const bool ascii = text[i].unicode() < 0x80;
        qsizetype end = i;
        // Splits the text into runs: "a圧力b" gives "a", "圧力", "b". Both halves of a surrogate pair
        // are above 0x80, so a pair is never split.
        while (end < text.size() && (text[end].unicode() < 0x80) == ascii)
            ++end;
        const QString run = text.mid(i, end - i);
        if (ascii) {
            QTest::keyClicks(widget, run);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QApplication::sendEvent(widget, &commit);
        }
        i = end;
    }
}

void EditorTest::openEditor()
{
    // Fill the table and set the main window's positions before this call.
    editor = std::make_unique<frmEditUnitFile>(table, prompter, mainForm, dataPath());
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
}

QListWidget* EditorTest::groupList() const
{
    return child<QListWidget>("lstUnitGroups");
}

QListWidget* EditorTest::unitList() const
{
    return child<QListWidget>("lstRegUnit");
}

QString EditorTest::caption(const char* labelName) const
{
    const QLabel* label = child<QLabel>(labelName);
    // child() has already recorded the failure, so an absent label gives an empty text instead of
    // a crash.
    return label ? label->text() : QString();
}

} // namespace pelvarin::test
