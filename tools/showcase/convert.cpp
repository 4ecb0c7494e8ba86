// Shows the main window, or the mini window in its place, on an inline sample table, to look at them
// as a user would.
//   showcase_convert [main|mini]
// Closing writes the table to a temporary file, never to a real data file.

#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Prompter.h"
#include "ui/convert/Startup.h"
#include "ui/convert/frmMainForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(pelvarin::applicationIcon());
    pelvarin::installJapaneseTranslation(app);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("main");

    QTemporaryDir dir;
    pelvarin::QtPrompter prompter;
    pelvarin::GroupTable table;
    if (!dir.isValid() || !pelvarin::readDataBytes(QByteArray(SampleData), table, {}).ok())
        return 1;

    pelvarin::frmMainForm mainForm(table, prompter, QDir(dir.path()).filePath(QStringLiteral("Pelvarin.dat")));
    mainForm.MainForm_init(2, 1, 2);
    mainForm.setValueText(QStringLiteral("2"));
    mainForm.setResultText(QStringLiteral(" 2 [kPa] = 2000 [Pa]"));
    mainForm.show();
    if (mode == QLatin1String("mini"))
        QMetaObject::invokeMethod(mainForm.findChild<QAction*>(QStringLiteral("mnuFileMini")), "trigger");
    return app.exec();
}
