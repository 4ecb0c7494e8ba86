// Shows the group combine dialog on a small sample table. Pass "filled" to open it with a name, a
// relation and group B already chosen; the combined table is printed after the dialog closes.

#include "core/model/GroupTable.h"
#include "core/text/TextCodec.h"
#include "ui/combine/frmGroupCombine.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextStream>

#include <cstdio>

using namespace pelvarin;

namespace {

// A group of two units, 1 first = factor second, grown by one relation per further unit.
void addGroup(GroupTable& table, const QString& name, const QString& first, const QString& second, double factor,
              const QList<std::pair<QString, double>>& more = {})
{
    clsUnitGroup group = clsUnitGroup::fromTwoUnits(StoredName(name), StoredName(first), StoredName(second), factor);
    for (const auto& [unit, perFirst] : more)
        group.UnitAdd(StoredName(unit), perFirst, 1);
    table.append(group);
}

// Stands in for the editor: prints what the dialog asks it to redraw.
class PrintingEditor : public EditorFace
{
public:
    explicit PrintingEditor(const GroupTable& table)
        : m_table(table)
    {}
    int currentGroup() const override { return m_selected + 1; }
    QString groupEntryText(int entry) const override
    {
        return pelvarin::displayText(m_table.UnitGroup(entry + 1).GroupName);
    }
    void RefillGroupList(int selectEntry) override
    {
        m_selected = selectEntry;
        setGroupCountCaption(m_table.UnitGroupNumber());
        if (selectEntry >= 0)
            RefillUnitList(selectEntry + 1);
    }
    void RefillUnitList(int g) override { setUnitCountCaption(m_table.UnitGroup(g).UnitNumber); }
    void setGroupCountCaption(int groupCount) override { print(groupCountCaption(groupCount)); }
    void setUnitCountCaption(int unitCount) override { print(unitCountCaption(unitCount)); }

private:
    static void print(const QString& text) { std::printf("editor: %s\n", text.toUtf8().constData()); }
    const GroupTable& m_table;
    int m_selected = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    GroupTable table;
    addGroup(table, QStringLiteral("長さ"), QStringLiteral("m"), QStringLiteral("cm"), 100,
             {{QStringLiteral("mm"), 0.001}, {QStringLiteral("km"), 1000}});
    addGroup(table, QStringLiteral("長さ(ヤード)"), QStringLiteral("in"), QStringLiteral("ft"), 1.0 / 12,
             {{QStringLiteral("yd"), 36}});
    addGroup(table, QStringLiteral("圧力"), QStringLiteral("kPa"), QStringLiteral("Pa"), 1000);

    QtPrompter prompter;
    PrintingEditor editor(table);
    frmGroupCombine dialog(table, prompter, editor);
    if (app.arguments().contains(QStringLiteral("filled"))) {
        dialog.findChild<QLineEdit*>(QStringLiteral("txtNewUnitGroupName"))->setText(QStringLiteral("長さ(結合)"));
        dialog.findChild<QComboBox*>(QStringLiteral("cboUnitGroupB"))->setCurrentIndex(1);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtUnitBValue"))->setText(QStringLiteral("39.37"));
    }
    const int result = dialog.exec();

    QTextStream out(stdout);
    out << (result == QDialog::Accepted ? "combined\n" : "cancelled\n");
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        out << "\n"
            << table.UnitGroup(k).EditForWriteOnFile().replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
    return 0;
}
