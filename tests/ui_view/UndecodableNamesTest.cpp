// Every window on a data file whose group and unit names hold bytes that do not decode: the table keeps each
// such byte as an escape code point (a lone surrogate), and whatever a window shows of a name, or copies, has
// U+FFFD there instead. A name put into a control without the display conversion shows the raw escape.

#include "tests/support/RecordingEditor.h"
#include "tests/ui_convert/ConvertWindowTest.h"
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

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <functional>

namespace pelvarin::test {
namespace {

// Code page 932 with a byte that decodes to nothing in each name of the first group (0xA0 after 圧, 0xFD
// after k) and in the second group's name (0xFD after 長). The first group's factors disagree, so that the
// check lists it too.
const QByteArray UndecodableNames = " 2 \r\n"
                                    "\r\n\x88\xB3\xA0,2,k\xFD,Pa\r\n1,1000\r\n0.002,1\r\n"
                                    "\r\n\x92\xB7\xFD,2,m,cm\r\n1,100\r\n0.01,1\r\n";

bool holdsLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(unit))
            return true;
    }
    return false;
}

// Every text window shows, by where it is: captions, items, box texts, tooltips and what a screen reader
// says of each control.
QList<std::pair<QString, QString>> shownTexts(QWidget& window)
{
    QList<std::pair<QString, QString>> texts;
    const auto add = [&texts](const QObject* where, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts.append({where->objectName() + u'.' + QLatin1String(what), text});
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        add(w, "windowTitle", w->windowTitle());
        add(w, "toolTip", w->toolTip());
        add(w, "accessibleName", w->accessibleName());
        add(w, "accessibleDescription", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, "text", button->text());
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            add(w, "title", frame->title());
        if (auto* box = qobject_cast<QLineEdit*>(w))
            add(w, "text", box->text());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                add(w, "item", combo->itemText(i));
                add(w, "item toolTip", combo->itemData(i, Qt::ToolTipRole).toString());
            }
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                add(w, "item", list->item(i)->text());
                add(w, "item toolTip", list->item(i)->toolTip());
            }
        }
        if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                for (int c = 0; c < grid->columnCount(); ++c) {
                    if (const QTableWidgetItem* item = grid->item(r, c)) {
                        add(w, "cell", item->text());
                        add(w, "cell toolTip", item->toolTip());
                    }
                }
            }
        }
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        add(action, "action", action->text());
        add(action, "action toolTip", action->toolTip());
    }
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > 12)
            return;
        const QObject* where = node->object() ? node->object() : &window;
        add(where, "accessible name", node->text(QAccessible::Name));
        add(where, "accessible value", node->text(QAccessible::Value));
        add(where, "accessible description", node->text(QAccessible::Description));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(&window), 0);
    return texts;
}

class UndecodableNamesTest : public ConvertWindowTest
{
protected:
    void SetUp() override
    {
        ConvertWindowTest::SetUp();
        fileBytes = UndecodableNames;
        writeBytes(dataPath, fileBytes);
        table.clear();
        ASSERT_TRUE(UnitDataLoad(table, dataPath, prompter.notifier()).ok());
        ASSERT_TRUE(holdsLoneSurrogate(table.UnitGroup(1).GroupName.stored()));
        ASSERT_TRUE(holdsLoneSurrogate(table.UnitGroup(1).Get_UnitName(1).stored()));
        QApplication::clipboard()->clear();
    }
};

TEST_F(UndecodableNamesTest, NoWindowShowsOrCopiesAnEscapeCodePoint)
{
    openMainForm();
    RecordingEditor editor(table, 1);
    struct Window
    {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        // What a user does before the window is read: types a search, converts, copies.
        std::function<void(QWidget&)> use;
    };
    const auto none = [](QWidget&) {};
    const Window windows[] = {
        {"main window", [] { return std::unique_ptr<QWidget>(); },
         [&](QWidget& w) {
             control<QLineEdit>(&w, "txtPrevUnitValue")->setText(QStringLiteral("1"));
             control<QComboBox>(&w, "cboAfterUnit")->setCurrentIndex(1);
             QTest::mouseClick(control<QPushButton>(&w, "cmdConvert"), Qt::LeftButton);
             for (QAction* action : w.findChildren<QAction*>())
                 if (action->objectName() == QLatin1String("mnuViewCopy"))
                     action->trigger();
         }},
        {"mini window", [&] { return std::unique_ptr<QWidget>(new frmMiniMainForm(table, prompter, *mainForm)); },
         none},
        {"unit search", [&] { return std::unique_ptr<QWidget>(new frmUnitSearch(table, *mainForm)); },
         // k finds the unit k with its byte, in the group with its own.
         [](QWidget& w) { typeText(control<QLineEdit>(&w, "txtSearch"), QStringLiteral("k")); }},
        {"all units", [&] { return std::unique_ptr<QWidget>(new frmAllUnits(table, *mainForm)); },
         [](QWidget& w) {
             auto* grid = w.findChild<QTableWidget*>(QStringLiteral("grdValues"));
             ASSERT_NE(grid, nullptr);
             grid->setFocus();
             grid->selectAll();
             QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
         }},
        {"consistency check", [&] { return std::unique_ptr<QWidget>(new frmConsistencyCheck(table)); }, none},
        {"editor", [&] { return std::unique_ptr<QWidget>(new frmEditUnitFile(table, prompter, *mainForm, dataPath)); },
         none},
        {"rename groups",
         [&] {
             return std::unique_ptr<QWidget>(
                 new frmNameChange(frmNameChange::Mode::GroupNames, table, prompter, editor));
         },
         none},
        {"rename units",
         [&] {
             return std::unique_ptr<QWidget>(
                 new frmNameChange(frmNameChange::Mode::UnitNames, table, prompter, editor));
         },
         none},
        {"add unit", [&] { return std::unique_ptr<QWidget>(new frmAddUnit(table, prompter, editor)); }, none},
        {"new group", [&] { return std::unique_ptr<QWidget>(new frmAddUnitGroup(table, prompter, editor)); }, none},
        {"batch add", [&] { return std::unique_ptr<QWidget>(new frmBatchAdd(table, prompter, editor)); }, none},
        {"combine", [&] { return std::unique_ptr<QWidget>(new frmGroupCombine(table, prompter, editor)); }, none},
        {"export", [&] { return std::unique_ptr<QWidget>(new frmExport(table, prompter)); }, none},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> made = w.make();
        QWidget* window = made ? made.get() : mainForm.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        w.use(*window);
        bool showsAName = false;
        for (const auto& [where, text] : shownTexts(*window)) {
            EXPECT_FALSE(holdsLoneSurrogate(text)) << where.toStdString() << ": " << text.toStdString();
            showsAName = showsAName || text.contains(QChar::ReplacementCharacter);
        }
        // The window did show a name with such a byte, so the check above looked at one. The new group dialog
        // shows none.
        if (std::string(w.name) != "new group") {
            EXPECT_TRUE(showsAName) << "no name with an undecodable byte was shown";
        }
        const QString copied = QApplication::clipboard()->text();
        EXPECT_FALSE(holdsLoneSurrogate(copied)) << "copied: " << copied.toStdString();
    }
    // What the windows said through messages, too.
    for (const QString& message : prompter.messages())
        EXPECT_FALSE(holdsLoneSurrogate(message)) << message.toStdString();
}

} // namespace
} // namespace pelvarin::test
