#pragma once

#include "core/Notify.h"
#include "ui/common/Prompter.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace pelvarin::test {

// Records every message and file dialog the program shows and gives the answers the test scripted.
// A question or file dialog that nobody scripted fails the test and answers No / cancel, so nothing
// ever waits for a user.
class ScriptedPrompter : public Prompter
{
public:
    enum class Kind { Notice, Question, OpenFile, SaveFile };
    struct Shown
    {
        Kind kind;
        QString text; // the message, or the file dialog's title
        bool defaultYes = true;
        QString filter;
        bool flag = false; // fileMustExist / confirmOverwrite
        QString folder;    // where a file dialog opens
    };

    void notify(const QString& text) override;
    bool ask(const QString& text, bool defaultYes = true) override;

    // Scripts the next answers, consumed in order.
    void answer(bool yes) { m_answers.push_back(yes); }
    void answerYes(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            answer(true);
    }
    void answerNo(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            answer(false);
    }
    void chooseOpenFile(const QString& path) { m_openFiles.push_back(path); }
    void chooseSaveFile(const QString& path) { m_saveFiles.push_back(path); }
    // Called after each notice with its text, e.g. to act while the notice is "open".
    std::function<void(const QString&)> onNotice;

    const std::vector<Shown>& shown() const { return m_shown; }
    // The texts of messages (notices and questions) in the order shown.
    QStringList messages() const;
    void clear() { m_shown.clear(); }
    // Scripted answers not used yet.
    int pendingAnswers() const { return int(m_answers.size() + m_openFiles.size() + m_saveFiles.size()); }

    // A core Notify that records into this prompter.
    Notify notifier()
    {
        return [this](const QString& text) { notify(text); };
    }

protected:
    QString showOpenDialog(const OpenFileRequest& request) override;
    QString showSaveDialog(const SaveFileRequest& request) override;

private:
    std::vector<Shown> m_shown;
    std::deque<bool> m_answers;
    std::deque<QString> m_openFiles;
    std::deque<QString> m_saveFiles;
};

} // namespace pelvarin::test
