#include "Startup.h"

#include "ProgramEnd.h"
#include "frmMainForm.h"

#include "core/Texts.h"
#include "core/files/DataFileLocation.h"
#include "core/files/DataFileLock.h"
#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"
#include "ui/common/BusyCursor.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelvarin {

namespace {

// Writes the bundled data to path. The program's own copy is the only sensible content for a data file
// that is not there: without a table nothing can be converted.
SaveResult createFromBundledData(const QString& path)
{
    const QByteArray bundled = bundledDataFile();
    if (bundled.isEmpty())
        return {false, path, texts::reasonNoBundledData()};
    return writeWholeFile(path, bundled);
}

} // namespace

std::optional<QString> prepareDataFile(const DataFileLocation& location, Prompter& prompter)
{
    if (!location.usable()) {
        prompter.notify(location.refusal(texts::CrLf));
        return std::nullopt;
    }
    if (location.rule == DataFileRule::PerUser) {
        const SaveResult made = createPerUserDataFile(location);
        if (!made.ok) {
            prompter.notify(messages::dataFileNotWritten(location.path, made.reason));
            return std::nullopt;
        }
    }
    return location.path;
}

bool lockDataFile(DataFileLock& lock, Prompter& prompter)
{
    switch (lock.tryLock()) {
    case DataFileLock::Outcome::Locked:
        return true;
    case DataFileLock::Outcome::CannotLock:
        // Told, never skipped in silence: a second copy started now would not be kept off.
        prompter.notify(messages::lockFileNotMade(lock.dataFilePath()));
        return true;
    case DataFileLock::Outcome::HeldByAnother:
        break;
    }
    prompter.notify(texts::alreadyRunning());
    return false;
}

bool loadDataForStartup(GroupTable& table, Prompter& prompter, const QString& dataFilePath,
                        const std::function<bool()>& endRequested)
{
    const auto ending = [&endRequested] { return endRequested && endRequested(); };
    // Once a request to end the program came, the step under way returns and the start ends there: no
    // further box opens, and nothing is made or read.
    const auto endNow = [&table] {
        table.clear();
        return false;
    };
    const auto load = [&] {
        BusyCursor busy;
        const Notify notify = [&](const QString& text) {
            if (ending())
                return;
            busy.restart();
            prompter.notify(text);
        };
        return UnitDataLoad(table, dataFilePath, notify, busy.progress());
    };
    LoadResult loaded = load();
    if (ending())
        return endNow();
    if (loaded.status == LoadResult::Missing) {
        if (!prompter.ask(messages::missingDataFileQuestion(dataFilePath)) || ending())
            return false;
        const SaveResult made = createFromBundledData(dataFilePath);
        if (!made.ok) {
            if (!ending())
                prompter.notify(messages::dataFileNotWritten(dataFilePath, made.reason));
            return false;
        }
        loaded = load();
        if (ending())
            return endNow();
    }
    if (loaded.ok())
        return true;
    // Unreadable, broken, cut short or without groups: the window cannot work without a whole table, and
    // writing the part that was read would destroy the rest of the file.
    table.clear();
    prompter.notify(messages::startupReadError(dataFilePath, loaded.failureDetail()));
    return false;
}

std::unique_ptr<frmMainForm> startMainWindow(GroupTable& table, Prompter& prompter, const QString& dataFilePath)
{
    if (!loadDataForStartup(table, prompter, dataFilePath))
        return nullptr;
    return showMainWindow(table, prompter, dataFilePath);
}

std::unique_ptr<frmMainForm> showMainWindow(GroupTable& table, Prompter& prompter, const QString& dataFilePath)
{
    auto mainForm = std::make_unique<frmMainForm>(table, prompter, dataFilePath);
    mainForm->show();
    return mainForm;
}

StartupSignals::StartupSignals()
    : m_signals([this] {
        m_requested = true;
        closeWindowsWithoutAsking();
    })
{}

bool StartupSignals::requested()
{
    // Paints and the request itself; clicks and keys wait for the main window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return m_requested;
}

bool installJapaneseTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace pelvarin
