// Shows the unit entry dialogs on a small inline table, to look at them as a user would.
//   showcase_entry [addunit|addgroup|batch|all] [filled]
// "filled" types sample input into the dialog before it is shown.

#include "core/format/CommonFunction.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Prompter.h"
#include "ui/entry/frmAddUnit.h"
#include "ui/entry/frmAddUnitGroup.h"
#include "ui/entry/frmBatchAdd.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextStream>

#include <cstdio>

namespace {

// Loads a three-group table from text and runs the chosen entry dialogs on it one after another,
// each modal until it is closed. The dialogs work on the table directly and report to a
// PrintingEditor, which reads group names from that same table and prints each redraw request
// instead of drawing. With "all", the three dialogs share one table and one editor, so a later
// dialog starts from whatever an earlier one left there. In the text, row i, column j tells how
// many of unit j make one of unit i: the first row of 長さ reads 1 m = 100 cm = 1000 mm = 0.001 km.
const char SampleData[] = " 3 \r\n"
                          "\r\n"
                          "長さ,4,m,cm,mm,km\r\n"
                          "1,100,1000,0.001\r\n"
                          "0.01,1,10,1E-05\r\n"
                          "0.001,0.1,1,1E-06\r\n"
                          "1000,100000,1000000,1\r\n"
                          "\r\n"
                          "圧力,2,kPa,Pa\r\n"
                          "1,1000\r\n"
                          "0.001,1\r\n"
                          "\r\n"
                          "質量,3,kg,g,t\r\n"
                          "1,1000,0.001\r\n"
                          "0.001,1,1E-06\r\n"
                          "1000,1000000,1\r\n";

// The editor as the dialogs see it, telling on standard output what they asked it to redraw.
class PrintingEditor : public pelvarin::EditorFace
{
public:
    // Keeps a reference, not a copy, so the table must outlive the editor and its changes show in
    // the names read later.
    explicit PrintingEditor(const pelvarin::GroupTable& table)
        : m_table(table)
    {}
    int currentGroup() const override { return m_current; }
    QString groupEntryText(int entry) const override
    {
        // Entries count from 0 and groups from 1: entry 0 is group 1, 長さ.
        return pelvarin::displayText(m_table.UnitGroup(entry + 1).GroupName);
    }
    void RefillGroupList(int selectEntry) override
    {
        say(QStringLiteral("group list refilled, entry %1 selected").arg(selectEntry));
        // Back from list entry to group number; an entry of -1 would give group 0, which is no
        // group.
        m_current = selectEntry + 1;
    }
    void RefillUnitList(int g) override { say(QStringLiteral("unit list refilled for group %1").arg(g)); }
    void setGroupCountCaption(int n) override { say(pelvarin::groupCountCaption(n)); }
    void setUnitCountCaption(int n) override { say(pelvarin::unitCountCaption(n)); }

private:
    // Qt::endl flushes, so a line appears while the dialog is still open.
    static void say(const QString& text) { QTextStream(stdout) << text << Qt::endl; }
    const pelvarin::GroupTable& m_table;
    int m_current = 1;
};

void type(QWidget& dialog, const char* name, const QString& text)
{
    // A name that matches no line edit is skipped silently, so a renamed field just stays empty.
    if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name)))
        edit->setText(text);
}

void choose(QWidget& dialog, const char* name, int position)
{
    if (auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name)))
        combo->setCurrentIndex(position);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The dialog name must come first: "filled" in first place is taken as that name, and no
    // dialog opens.
    const QString which = args.value(0, QStringLiteral("all"));
    const bool filled = args.contains(QStringLiteral("filled"));

    pelvarin::GroupTable table;
    pelvarin::QtPrompter prompter;
    const auto loaded = pelvarin::readDataBytes(QByteArray(SampleData), table, {});
    if (!loaded.ok()) {
        std::fputs("the sample table did not load\n", stderr);
        return 1;
    }
    PrintingEditor editor(table);

    if (which == QLatin1String("addunit") || which == QLatin1String("all")) {
        pelvarin::frmAddUnit dialog(table, prompter, editor);
        if (filled) {
            type(dialog, "txtNewUnitName", QStringLiteral("μm"));
            type(dialog, "txtExistUnitValue", QStringLiteral("0.001"));
            // Positions count from 0: in the order m, cm, mm, km, 2 is mm, fitting 1 μm = 0.001
            // mm.
            choose(dialog, "cboExistUnitName", 2);
        }
        dialog.exec();
    }
    if (which == QLatin1String("addgroup") || which == QLatin1String("all")) {
        pelvarin::frmAddUnitGroup dialog(table, prompter, editor);
        if (filled) {
            type(dialog, "txtNewUnitGroupName", QStringLiteral("長さ（ヤード）"));
            type(dialog, "txtNewUnit1Name", QStringLiteral("m"));
            type(dialog, "txtNewUnit2Name", QStringLiteral("ft"));
            type(dialog, "txtNewUnit2Value", QStringLiteral("3.28"));
        }
        dialog.exec();
    }
    if (which == QLatin1String("batch") || which == QLatin1String("all")) {
        pelvarin::frmBatchAdd dialog(table, prompter, editor);
        if (filled) {
            type(dialog, "txtNewUnitName_0", QStringLiteral("μm"));
            type(dialog, "txtExistUnitValue_0", QStringLiteral("0.001"));
            choose(dialog, "cboExistUnitName_0", 2);
            type(dialog, "txtNewUnitName_1", QStringLiteral("尺"));
            type(dialog, "txtExistUnitValue_1", QStringLiteral("30.303"));
            // Position 1 is cm in that order: 1 尺 = 30.303 cm.
            choose(dialog, "cboExistUnitName_1", 1);
        }
        dialog.exec();
    }
    // The dialogs' results are not looked at, so cancelling also ends with 0.
    return 0;
}
