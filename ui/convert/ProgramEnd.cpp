#include "ProgramEnd.h"

#include "core/model/GroupTable.h"
#include "ui/common/DataFileSave.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"

#include <QApplication>
#include <QDialog>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QWidget>

#include <cstdio>

namespace pelvarin {

void printLine(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

void closeWindowsWithoutAsking()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->hide();
    }
}

// The offscreen and minimal platforms show nothing anyone could answer: a message box there would wait
// for ever.
bool ProgramEnd::displayShown()
{
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

ProgramEnd::ProgramEnd(GroupTable& table, Prompter& prompter, const QString& dataFilePath, bool hasDisplay)
    : m_table(table)
    , m_prompter(prompter)
    , m_dataFilePath(dataFilePath)
    , m_hasDisplay(hasDisplay)
    , m_signals([this] { endAtSignal(); })
{
    // The logout reaches a Qt built with session management (the desktop's on Linux); the Qt built for the
    // Windows package has none, and there the end of the session comes through m_signals instead.
#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, &m_context, [this](QSessionManager& manager) {
            endAtLogout(manager.allowsInteraction());
            manager.release();
        });
#endif
}

void ProgramEnd::endAtSignal()
{
    end(false, true);
}

void ProgramEnd::endAtLogout(bool interactionAllowed)
{
    end(interactionAllowed, interactionAllowed);
}

void ProgramEnd::end(bool mayAsk, bool mayShow)
{
    // A second request while the first is still being handled (a repeated Ctrl+C, a signal during the
    // failure message) changes nothing.
    if (m_ending)
        return;
    m_ending = true;
    closeWindowsWithoutAsking();
    const DataFileSave save = saveDataFile(m_table, m_dataFilePath, m_prompter, mayAsk);
    switch (save.outcome) {
    case DataFileSave::Saved:
    case DataFileSave::Declined:
        break;
    case DataFileSave::KeptOutsideChange:
        printLine(messages::dataFileChangedOutsideKeptLine(m_dataFilePath));
        break;
    case DataFileSave::Failed:
        // At a logout the notice waits for the session manager's leave; at a signal a desktop shows it.
        if (mayShow && m_hasDisplay)
            m_prompter.notify(messages::dataFileNotWritten(m_dataFilePath, save.result.reason));
        else
            printLine(messages::dataFileNotWrittenLine(m_dataFilePath, save.result.reason));
        break;
    }
    // Leaves every event loop, the dialogs' included; one that a dialog's code starts after this returns
    // at once, so nothing waits for an answer any more.
    QCoreApplication::exit(0);
}

} // namespace pelvarin
