#include "core/CommonFunction.h"
#include "core/DataFileLock.h"
#include "core/GroupTable.h"
#include "core/Version.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Prompter.h"
#include "ui/convert/ProgramEnd.h"
#include "ui/convert/Startup.h"
#include "ui/convert/frmMainForm.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(pelvarin::ApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(pelvarin::VersionText));
    QApplication::setWindowIcon(pelvarin::applicationIcon());
    pelvarin::installJapaneseTranslation(app);

    pelvarin::QtPrompter prompter;
    pelvarin::GroupTable table;
    const QString dataFilePath = pelvarin::defaultDataFilePath();
    pelvarin::DataFileLock lock(dataFilePath); // held until the program ends
    if (!pelvarin::lockDataFile(lock, prompter))
        return EXIT_FAILURE;
    const auto mainForm = pelvarin::startMainWindow(table, prompter, dataFilePath);
    if (!mainForm)
        return EXIT_FAILURE;
    pelvarin::ProgramEnd end(table, prompter, dataFilePath); // signals and logout save as closing does
    return app.exec();
}
