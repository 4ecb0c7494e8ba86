// Shows the export dialog on a sample table: `showcase_exchange [groups]` (default 8, at most 50), so the
// layout can be looked at with a few groups and with more than five rows.
#include "core/model/GroupTable.h"
#include "ui/common/Prompter.h"
#include "ui/exchange/frmExport.h"

#include <QApplication>

#include <algorithm>

namespace {

const char* const SampleNames[] = {"長さ",   "圧力",       "質量",   "時間", "面積", "体積",   "速度",
                                   "温度差", "エネルギー", "仕事率", "力",   "角度", "周波数", "密度"};

pelvarin::clsUnitGroup sampleGroup(const QString& name)
{
    return pelvarin::clsUnitGroup::fromTwoUnits(pelvarin::StoredName(name), pelvarin::StoredName(QStringLiteral("a")),
                                                pelvarin::StoredName(QStringLiteral("b")), 10.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int groups = std::clamp(argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 8, 1, 50);

    pelvarin::GroupTable table;
    const int samples = int(std::size(SampleNames));
    for (int k = 0; k < groups; ++k) {
        QString name = QString::fromUtf8(SampleNames[k % samples]);
        if (k >= samples)
            name += QString::number(k / samples + 1);
        table.append(sampleGroup(name));
    }

    pelvarin::QtPrompter prompter;
    pelvarin::frmExport dialog(table, prompter);
    dialog.exec();
    return 0;
}
