#include "core/Version.h"
#include "core/files/DataFileLocation.h"
#include "core/files/DataFileLock.h"
#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"
#include "ui/common/Accessibility.h"
#include "ui/common/AppIcon.h"
#include "ui/common/EnterKey.h"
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
    QGuiApplication::setDesktopFileName(QString::fromLatin1(pelvarin::ApplicationId));
    QApplication::setWindowIcon(pelvarin::applicationIcon());
    pelvarin::installJapaneseTranslation(app);
    pelvarin::installAccessibleNames();
    pelvarin::installEnterPressesFocusedButton();

    pelvarin::QtPrompter prompter;
    pelvarin::GroupTable table;
    // Each step of the start ends the program by its own way out, and a termination request at any of them
    // ends it as that way out does.
    auto startSignals = std::make_optional<pelvarin::StartupSignals>();
    const std::optional<QString> dataFilePath =
        pelvarin::prepareDataFile(pelvarin::locateDataFile(pelvarin::DataFileUser::WindowProgram), prompter);
    if (!dataFilePath || startSignals->requested())
        return EXIT_FAILURE;
    pelvarin::DataFileLock lock(*dataFilePath); // held until the program ends
    if (!pelvarin::lockDataFile(lock, prompter) || startSignals->requested())
        return EXIT_FAILURE;
    const auto endRequested = [&startSignals] { return startSignals->requested(); };
    if (!pelvarin::loadDataForStartup(table, prompter, *dataFilePath, endRequested) || startSignals->requested())
        return EXIT_FAILURE;
    const auto mainForm = pelvarin::showMainWindow(table, prompter, *dataFilePath);
    startSignals.reset();
    pelvarin::ProgramEnd end(table, prompter, *dataFilePath); // signals and logout save as closing does
    return app.exec();
}
