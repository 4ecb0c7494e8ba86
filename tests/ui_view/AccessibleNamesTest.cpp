// Every window and dialog as a screen reader meets it: each control that takes input has a name of its
// own, not its contents, the named ones say their label, and no dialog has a hidden default button.

#include "tests/support/RecordingEditor.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/about/frmAbout.h"
#include "ui/combine/frmGroupCombine.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/editor/frmEditUnitFile.h"
#include "ui/editor/frmNameChange.h"
#include "ui/entry/frmAddUnit.h"
#include "ui/entry/frmAddUnitGroup.h"
#include "ui/entry/frmBatchAdd.h"
#include "ui/exchange/frmExport.h"
#include "ui/view/frmAllUnits.h"
#include "ui/view/frmConsistencyCheck.h"
#include "ui/view/frmUnitSearch.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QToolTip>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <map>

namespace pelvarin::test {
namespace {

// What is heard for one control. The two texts are kept apart so that a control that merely reads
// out its contents as its name can be told from one that is properly labelled.
struct Heard
{
    QString name;
    QString value; // what a text box or a drop-down list holds now
};

// What tells the user what a control is for: the labels that name it (the labelled-by relation), or
// else its description.
QString labelHeard(QAccessibleInterface* node)
{
    QStringList labels;
    for (const auto& [label, relation] : node->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels.isEmpty() ? node->text(QAccessible::Description) : labels.join(u' ');
}

// What a screen reader says for every control that takes input, by object name (a drop-down list by its
// label, its entry being its value); `order` gets the object names in the order a screen reader going
// through the window meets them.
QMap<QString, Heard> controlNames(QWidget& window, QStringList* order = nullptr)
{
    QMap<QString, Heard> names;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node)
            return;
        switch (node->role()) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::CheckBox:
        case QAccessible::PushButton:
            if (QObject* object = node->object()) {
                // A list's own entries and a table's header are children, not controls.
                if (!qobject_cast<QWidget*>(object) || !static_cast<QWidget*>(object)->isVisibleTo(&window))
                    break;
                const bool holdsText =
                    node->role() == QAccessible::EditableText || node->role() == QAccessible::ComboBox;
                names.insert(object->objectName(),
                             {node->role() == QAccessible::ComboBox ? labelHeard(node) : node->text(QAccessible::Name),
                              holdsText ? node->text(QAccessible::Value) : QString()});
                if (order)
                    *order << object->objectName();
                return;
            }
            break;
        default:
            break;
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    return names;
}

class AccessibleNamesTest : public ConvertWindowTest
{
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowIsNamedAfterItsLabel)
{
    openMainForm();
    RecordingEditor editor(table, 1);
    struct Window
    {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        QMap<QString, QString> expected; // the names that must be exactly these
    };
    const Window windows[] = {
        {"main window",
         [] { return std::unique_ptr<QWidget>(); },
         {{"cboUnitGroups", "単位グループ"},
          {"txtPrevUnitValue", "数値"},
          {"cboPrevUnit", "変換前の単位"},
          {"cboAfterUnit", "変換後の単位"},
          {"txtResult", "変換結果"},
          {"cmdConvert", "変換"}}},
        {"mini window",
         [&] { return std::unique_ptr<QWidget>(new frmMiniMainForm(table, prompter, *mainForm)); },
         {{"cboUnitGroups", "単位グループ"},
          {"txtPrevUnitValue", "数値"},
          {"cboPrevUnit", "変換前の単位"},
          {"cboAfterUnit", "変換後の単位"},
          {"txtResult", "結果"},
          {"cmdClose", "メインウィンドウに戻る"}}},
        {"unit search",
         [&] { return std::unique_ptr<QWidget>(new frmUnitSearch(table, *mainForm)); },
         {{"txtSearch", "単位名・単位グループ名"}, {"lstFound", "見つかった単位"}}},
        {"all units",
         [&] { return std::unique_ptr<QWidget>(new frmAllUnits(table, *mainForm)); },
         {{"grdValues", "全単位の値"}}},
        {"consistency check",
         [&] { return std::unique_ptr<QWidget>(new frmConsistencyCheck(table)); },
         {{"cmdClose", "閉じる"}}},
        {"editor",
         [&] { return std::unique_ptr<QWidget>(new frmEditUnitFile(table, prompter, *mainForm, dataPath)); },
         {{"lstUnitGroups", "単位グループ"}, {"lstRegUnit", "登録単位"}, {"cmdAddUnitGroup", "グループの追加"}}},
        {"rename groups",
         [&] {
             return std::unique_ptr<QWidget>(
                 new frmNameChange(frmNameChange::Mode::GroupNames, table, prompter, editor));
         },
         {{"txtAftName_0", "長さ (グループ 1)"}, {"txtAftName_3", "巨大 (グループ 4)"}}},
        {"rename units",
         [&] {
             return std::unique_ptr<QWidget>(
                 new frmNameChange(frmNameChange::Mode::UnitNames, table, prompter, editor));
         },
         {{"txtAftName_0", "m (単位 1)"}, {"txtAftName_3", "km (単位 4)"}}},
        {"add unit",
         [&] { return std::unique_ptr<QWidget>(new frmAddUnit(table, prompter, editor)); },
         {{"txtNewUnitName", "新規単位名"},
          {"txtExistUnitValue", "1 \"新規単位\" あたりの値"},
          {"cboExistUnitName", "既存単位"}}},
        {"new group",
         [&] { return std::unique_ptr<QWidget>(new frmAddUnitGroup(table, prompter, editor)); },
         {{"txtNewUnitGroupName", "新規単位グループ名"},
          {"txtNewUnit1Name", "単位A"},
          {"txtNewUnit2Name", "単位B"},
          {"Text4", "単位Aの数"},
          {"txtNewUnit2Value", "1 \"単位A\"あたりの \"単位B\" の値を入力してください"}}},
        {"batch add",
         [&] { return std::unique_ptr<QWidget>(new frmBatchAdd(table, prompter, editor)); },
         {{"txtNewUnitName_0", "新規単位1"},
          {"txtNewUnitName_2", "新規単位3"},
          {"txtExistUnitValue_2", "新規単位3 の値"},
          {"cboExistUnitName_2", "新規単位3 の既存単位"},
          {"cboExistUnitName_9", "新規単位10 の既存単位"}}},
        {"combine",
         [&] { return std::unique_ptr<QWidget>(new frmGroupCombine(table, prompter, editor)); },
         {{"cboUnitGroupA", "単位グループA"}, {"cboUnitB", "代表単位(単位B)"}, {"Text4", "単位Aの数"}}},
        {"export",
         [&] { return std::unique_ptr<QWidget>(new frmExport(table, prompter)); },
         {{"chkGroup", "長さ (グループ 1)"}, {"chkGroup_2", "質量 (グループ 3)"}}},
        {"about", [] { return std::unique_ptr<QWidget>(new frmAbout); }, {}},
    };
    for (const Window& w : windows) {
        std::unique_ptr<QWidget> made = w.make();
        QWidget* window = made ? made.get() : mainForm.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << w.name;
        const QMap<QString, Heard> names = controlNames(*window);
        EXPECT_FALSE(names.isEmpty()) << w.name;
        QMap<QString, QString> heardFrom; // name -> the control that has it
        for (auto it = names.begin(); it != names.end(); ++it) {
            const std::string control = w.name + std::string(": ") + it.key().toStdString();
            const QString& name = it.value().name;
            EXPECT_FALSE(name.trimmed().isEmpty()) << control << " has no name";
            // A frame's caption is not a control's name: the value box is "数値", not "変換条件入力".
            EXPECT_NE(name, QStringLiteral("変換条件入力")) << control;
            // Nor is what the control holds, which says nothing of what the control is for.
            if (!it.value().value.isEmpty()) {
                EXPECT_NE(name, it.value().value) << control;
            }
            // Each name once in its window, so that the user can tell the controls apart.
            EXPECT_FALSE(heardFrom.contains(name)) << control << " is named \"" << name.toStdString() << "\" as "
                                                   << heardFrom.value(name).toStdString() << " is";
            heardFrom.insert(name, it.key());
        }
        for (auto it = w.expected.begin(); it != w.expected.end(); ++it)
            EXPECT_EQ(names.value(it.key()).name, it.value()) << w.name << ": " << it.key().toStdString();
        // Each frame by its own caption, never by the frame around it; a drawn line by nothing at all.
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(frame);
            const std::string where = w.name + std::string(": ") + frame->objectName().toStdString();
            EXPECT_EQ(node->text(QAccessible::Name), QString(frame->title()).remove(u'&')) << where;
            EXPECT_EQ(labelHeard(node), QString()) << where;
        }
        for (QFrame* line : window->findChildren<QFrame*>()) {
            if (line->frameShape() != QFrame::VLine && line->frameShape() != QFrame::HLine)
                continue;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(line);
            EXPECT_EQ(node->role(), QAccessible::Separator) << w.name;
            EXPECT_EQ(node->text(QAccessible::Name), QString()) << w.name;
        }
        // A picture is named, or a screen reader says an unnamed image.
        for (QLabel* picture : window->findChildren<QLabel*>()) {
            if (!picture->pixmap().isNull()) {
                EXPECT_FALSE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name).isEmpty())
                    << w.name << ": " << picture->objectName().toStdString();
            }
        }
        // A drop-down list says its entry as its value, not as its name.
        if (names.contains(QStringLiteral("cboPrevUnit"))) {
            auto* combo = window->findChild<QComboBox*>(QStringLiteral("cboPrevUnit"));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Value), combo->currentText());
        }

        // No dialog has a default button Enter would press behind the user's back; only the about
        // box's OK is the default, as its design says.
        if (qobject_cast<QDialog*>(window)) {
            for (const QPushButton* button : window->findChildren<QPushButton*>()) {
                const bool designedDefault =
                    button->objectName() == QLatin1String("cmdOK") && qobject_cast<frmAbout*>(window);
                EXPECT_EQ(button->isDefault(), designedDefault) << w.name << ": " << button->objectName().toStdString();
                if (!designedDefault) {
                    EXPECT_FALSE(button->autoDefault()) << w.name << ": " << button->objectName().toStdString();
                }
            }
        }
        if (made)
            made->hide();
    }
    EXPECT_TRUE(prompter.shown().empty());
}

// The accessibility events sent while one is installed, as (object, kind, value).
struct SentEvent
{
    QObject* object;
    QAccessible::Event type;
    QString value;
};
std::vector<SentEvent> sentEvents;

void recordEvent(QAccessibleEvent* event)
{
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    sentEvents.push_back({event->object(), event->type(), value});
}

TEST_F(AccessibleNamesTest, EveryDropDownListSaysWhatItIsAndWhatIsChosen)
{
    openMainForm();
    RecordingEditor editor(table, 1);
    struct List
    {
        const char* window;
        const char* list;
        const char* label; // what the labelled-by relation or the description says
    };
    const List lists[] = {
        {"main window", "cboUnitGroups", "単位グループ"},
        {"main window", "cboPrevUnit", "変換前の単位"},
        {"main window", "cboAfterUnit", "変換後の単位"},
        {"mini window", "cboUnitGroups", "単位グループ"},
        {"mini window", "cboPrevUnit", "変換前の単位"},
        {"mini window", "cboAfterUnit", "変換後の単位"},
        {"add unit", "cboExistUnitName", "既存単位"},
        {"batch add", "cboExistUnitName_0", "新規単位1 の既存単位"},
        {"batch add", "cboExistUnitName_9", "新規単位10 の既存単位"},
        {"combine", "cboUnitGroupA", "単位グループA"},
        {"combine", "cboUnitGroupB", "単位グループB"},
        {"combine", "cboUnitA", "代表単位(単位A)"},
        {"combine", "cboUnitB", "代表単位(単位B)"},
    };
    const std::map<std::string, std::function<std::unique_ptr<QWidget>()>> makers = {
        {"main window", [] { return std::unique_ptr<QWidget>(); }},
        {"mini window", [&] { return std::unique_ptr<QWidget>(new frmMiniMainForm(table, prompter, *mainForm)); }},
        {"add unit", [&] { return std::unique_ptr<QWidget>(new frmAddUnit(table, prompter, editor)); }},
        {"batch add", [&] { return std::unique_ptr<QWidget>(new frmBatchAdd(table, prompter, editor)); }},
        {"combine", [&] { return std::unique_ptr<QWidget>(new frmGroupCombine(table, prompter, editor)); }},
    };
    // As when a screen reader is running: Qt sends events only then.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QStringList seen; // every list of the windows, to find one the table leaves out
    QStringList tested;
    for (const auto& [windowName, make] : makers) {
        std::unique_ptr<QWidget> made = make();
        QWidget* window = made ? made.get() : mainForm.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << windowName;
        for (const QComboBox* list : window->findChildren<QComboBox*>())
            seen << QString::fromStdString(windowName) + u':' + list->objectName();
        for (const List& l : lists) {
            if (windowName != l.window)
                continue;
            const std::string where = windowName + ": " + l.list;
            tested << QString::fromStdString(windowName) + u':' + QLatin1String(l.list);
            auto* list = window->findChild<QComboBox*>(QLatin1String(l.list));
            ASSERT_NE(list, nullptr) << where;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(list);
            ASSERT_NE(node, nullptr) << where;
            EXPECT_EQ(node->role(), QAccessible::ComboBox) << where;
            // Its one label, not the frame around it besides.
            EXPECT_EQ(labelHeard(node), QString::fromUtf8(l.label)) << where;
            EXPECT_LE(node->relations(QAccessible::Label).size(), 1) << where;
            // The entries as one child list.
            ASSERT_EQ(node->childCount(), 1) << where;
            QAccessibleInterface* entries = node->child(0);
            ASSERT_NE(entries, nullptr) << where;
            EXPECT_EQ(entries->role(), QAccessible::List) << where;
            EXPECT_EQ(entries->childCount(), list->count()) << where;
            ASSERT_GE(list->count(), 2) << where;
            // The entry chosen, before a change and after one, which is announced with the new entry.
            const int changed = (list->currentIndex() + 1) % list->count();
            for (const int entry : {list->currentIndex(), changed}) {
                sentEvents.clear();
                const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(recordEvent);
                const_cast<QComboBox*>(list)->setCurrentIndex(entry);
                QAccessible::installUpdateHandler(before);
                EXPECT_EQ(node->text(QAccessible::Value), list->itemText(entry)) << where;
#ifdef Q_OS_WIN
                // UI Automation says the name, then the value: the label, then the entry.
                EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(l.label)) << where;
#else
                // AT-SPI's way: a drop-down list is named by its entry, its label comes by the relation.
                EXPECT_EQ(node->text(QAccessible::Name), list->itemText(entry)) << where;
#endif
                if (entry != changed)
                    continue;
                const bool announced = std::any_of(sentEvents.begin(), sentEvents.end(), [&](const SentEvent& e) {
                    return e.object == list && e.type == QAccessible::ValueChanged && e.value == list->itemText(entry);
                });
                EXPECT_TRUE(announced) << where;
            }
        }
        if (made)
            made->close();
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::remove_if(
                   seen.begin(), seen.end(),
                   [](const QString& l) { return QRegularExpression(QStringLiteral("_[1-8]$")).match(l).hasMatch(); }),
               seen.end());
    std::sort(tested.begin(), tested.end());
    EXPECT_EQ(seen, tested) << "the batch rows between the first and the last are read alike";
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(AccessibleNamesTest, ARowMadeAtRunTimeIsReadAsARow)
{
    RecordingEditor editor(table, 1);
    frmBatchAdd batch(table, prompter, editor);
    frmNameChange rename(frmNameChange::Mode::GroupNames, table, prompter, editor);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&batch, &rename}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    QStringList order;
    controlNames(batch, &order);
    EXPECT_EQ(order.mid(0, 6), (QStringList{"txtNewUnitName_0", "txtExistUnitValue_0", "cboExistUnitName_0",
                                            "txtNewUnitName_1", "txtExistUnitValue_1", "cboExistUnitName_1"}));
    // The rename dialog's labels are read each before its box.
    const QObjectList pairs = rename.findChild<QWidget*>(QStringLiteral("Frame1"))->children();
    QStringList names;
    for (const QObject* child : pairs)
        names << child->objectName();
    EXPECT_EQ(names.indexOf(QStringLiteral("lblPrevName_1")) + 1, names.indexOf(QStringLiteral("txtAftName_1")));
    EXPECT_EQ(names.indexOf(QStringLiteral("txtAftName_1")) + 1, names.indexOf(QStringLiteral("lblPrevName_2")));
}

TEST_F(AccessibleNamesTest, EnterOnAnExportCheckBoxTicksNothing)
{
    frmExport dialog(table, prompter);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* first = dialog.findChild<QCheckBox*>(QStringLiteral("chkGroup"));
    ASSERT_NE(first, nullptr);
    first->setFocus();
    // Return and the keypad's Enter are different key codes in Qt, so each is sent. Neither may
    // tick a box, close the dialog or bring up a message, which the checks below cover in turn.
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(first, Qt::Key_Enter, Qt::KeypadModifier);
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(AccessibleNamesTest, TextsTooWideForTheirControlsShowWholeInTheirTooltips)
{
    QStringList lines = sampleLines();
    lines[2] = QStringLiteral("とても長い単位グループ名です,4,m,cm,mm,km"); // 14 characters
    useDataFile(lines);
    frmExport dialog(table, prompter);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* first = dialog.findChild<QCheckBox*>(QStringLiteral("chkGroup"));
    if (first->fontMetrics().horizontalAdvance(first->text()) + 20 > first->width()) {
        EXPECT_EQ(first->toolTip(), first->text());
    }
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->fontMetrics().horizontalAdvance(box->text()) < box->width() / 2) {
            EXPECT_EQ(box->toolTip(), QString()) << box->text().toStdString();
        }
}

// Uses a bare QListWidget whose items are given no tooltip text, so the tip has to come from code
// that serves lists in general and not from one particular window.
TEST_F(AccessibleNamesTest, ACutListEntryShowsItsWholeTextWhenThePointerRestsOnIt)
{
    QWidget window;
    auto* list = new QListWidget(&window);
    // At 60 pixels the first entry cannot be shown whole, while "m" fits easily.
    list->setGeometry(0, 0, 60, 80);
    list->addItems({QStringLiteral("とても長い単位グループ名です"), QStringLiteral("m")});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Hides an earlier tip, then sends the help event a resting pointer would cause.
    // visualItemRect is in the viewport's coordinates, so the event goes to the viewport and not
    // to the list. An empty string means that no tip is showing.
    const auto tipAt = [&](int row) {
        QToolTip::hideText();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(1), QString()); // an entry that fits shows none (asked first: a shown tip fades slowly)
    EXPECT_EQ(tipAt(0), QStringLiteral("とても長い単位グループ名です"));
    // A tooltip is shared by the whole application and would otherwise still be up when the next
    // test starts.
    QToolTip::hideText();
}

} // namespace
} // namespace pelvarin::test
