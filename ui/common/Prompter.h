#pragma once

#include "core/Notify.h"

#include <QString>
#include <QWidget>

namespace pelvarin {

struct OpenFileRequest
{
    QString title;  // empty: the platform's own title
    QString filter; // e.g. "全てのファイル (*)"
    bool fileMustExist = true;
    QString folder; // where the dialog opens; empty: the platform's choice
};

struct SaveFileRequest
{
    QString title;
    QString filter;
    bool confirmOverwrite = true;
    QString folder;
};

// Every message box and file dialog of the program goes through this one interface, so tests can
// read what was shown and answer it. Message boxes have no icon and the title "Pelvarin"; lines of
// a message are joined by CR LF as given.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A notice or an error: OK only.
    virtual void notify(const QString& text) = 0;
    // A question: Yes and No; true for Yes.
    virtual bool ask(const QString& text, bool defaultYes = true) = 0;
    // The chosen file's path, or an empty string when the user cancelled. A name the dialog could not hand
    // over exactly (paths::nameFromText: on POSIX a name that is not UTF-8 comes as text with U+FFFD, and
    // would open another file) is refused with a notice, and the dialog comes back in the same folder.
    QString openFileName(OpenFileRequest request);
    QString saveFileName(SaveFileRequest request);

    // This prompter as the core's Notify, for the core operations that report through one.
    Notify notifier()
    {
        return [this](const QString& text) { notify(text); };
    }

protected:
    // The dialogs themselves: the name as the dialog hands it over, or empty.
    virtual QString showOpenDialog(const OpenFileRequest& request) = 0;
    virtual QString showSaveDialog(const SaveFileRequest& request) = 0;
};

// The real dialogs, modal over the active window.
class QtPrompter : public Prompter
{
public:
    void notify(const QString& text) override;
    bool ask(const QString& text, bool defaultYes = true) override;

protected:
    QString showOpenDialog(const OpenFileRequest& request) override;
    QString showSaveDialog(const SaveFileRequest& request) override;
};

} // namespace pelvarin
