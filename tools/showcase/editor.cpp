// Shows the data editor and the rename dialog on an inline sample table, to look at them as a user would.
//   showcase_editor [editor|groups|units]
// "groups" opens the rename dialog for the groups of a table of 26 groups (six rows of names),
// "units" for the units of its first group. Saving writes to a temporary file, never to a real data file.

#include "core/model/GroupTable.h"
#include "ui/common/MainFormFace.h"
#include "ui/common/Prompter.h"
#include "ui/editor/frmEditUnitFile.h"
#include "ui/editor/frmNameChange.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cmath>

namespace {

const char* const GroupNames[] = {"長さ",   "圧力",   "質量",     "面積",   "体積",     "時間",     "速度",
                                  "加速度", "力",     "仕事",     "仕事率", "温度差",   "角度",     "周波数",
                                  "密度",   "粘度",   "電流",     "電圧",   "電気抵抗", "静電容量", "磁束",
                                  "照度",   "放射能", "データ量", "燃費",   "トルク"};

const char* const LengthUnits[] = {"m",      "cm",   "mm", "km", "インチ", "フィート", "ヤード",
                                   "マイル", "海里", "尺", "寸", "間",     "里"};

pelvarin::clsUnitGroup sampleGroup(const QString& name, const QStringList& units)
{
    QList<pelvarin::StoredName> names;
    for (const QString& unit : units)
        names << pelvarin::StoredName(unit);
    return pelvarin::clsUnitGroup::fromNamesAndFactors(pelvarin::StoredName(name), names,
                                                       [](int i, int j) { return std::pow(10.0, j - i); });
}

// The main window as the editor sees it, telling on standard output how the editor refreshed it.
class PrintingMainForm : public pelvarin::MainFormFace
{
public:
    pelvarin::Selection currentSelection() const override { return {2, 1, 2}; }
    void MainForm_init(int g, int p, int a) override
    {
        QTextStream(stdout) << "MainForm_init(" << g << ", " << p << ", " << a << ")" << Qt::endl;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString which = app.arguments().value(1, QStringLiteral("editor"));

    pelvarin::GroupTable table;
    QStringList lengthUnits;
    for (const char* unit : LengthUnits)
        lengthUnits << QString::fromUtf8(unit);
    for (const char* name : GroupNames) {
        if (table.UnitGroupNumber() == 0)
            table.append(sampleGroup(QString::fromUtf8(name), lengthUnits));
        else
            table.append(sampleGroup(QString::fromUtf8(name), {QStringLiteral("単位A"), QStringLiteral("単位B")}));
    }

    QTemporaryDir dir;
    pelvarin::QtPrompter prompter;
    PrintingMainForm mainForm;
    pelvarin::frmEditUnitFile editor(table, prompter, mainForm, dir.filePath(QStringLiteral("Pelvarin.dat")));
    if (which == QLatin1String("editor"))
        return editor.exec();

    using Mode = pelvarin::frmNameChange::Mode;
    const Mode mode = which == QLatin1String("units") ? Mode::UnitNames : Mode::GroupNames;
    if (mode == Mode::UnitNames)
        editor.RefillGroupList(0);
    pelvarin::frmNameChange rename(mode, table, prompter, editor);
    return rename.exec();
}
