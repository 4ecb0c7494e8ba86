/*
 * Records every prompt in one list before looking up its answer, so unscripted prompts are
 * recorded too. Questions, open dialogs and save dialogs each take answers from their own
 * first-in, first-out queue, so scripting order matters only within a kind.
 */
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace pelvarin::test {

void ScriptedPrompter::notify(const QString& text)
{
    // Recorded before the callback runs, so onNotice already finds this notice in shown().
    m_shown.push_back({Kind::Notice, text, true, {}, false, {}});
    if (onNotice)
        onNotice(text);
}

bool ScriptedPrompter::ask(const QString& text, bool defaultYes)
{
    m_shown.push_back({Kind::Question, text, defaultYes, {}, false, {}});
    if (m_answers.empty()) {
        // ADD_FAILURE does not leave the function, so the return is what keeps front() off an
        // empty queue. defaultYes is only recorded; it never picks the answer.
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return false;
    }
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

QString ScriptedPrompter::showOpenDialog(const OpenFileRequest& request)
{
    m_shown.push_back({Kind::OpenFile, request.title, true, request.filter, request.fileMustExist, request.folder});
    if (m_openFiles.empty()) {
        ADD_FAILURE() << "unscripted open-file dialog";
        return {};
    }
    QString path = m_openFiles.front();
    m_openFiles.pop_front();
    return path;
}

QString ScriptedPrompter::showSaveDialog(const SaveFileRequest& request)
{
    m_shown.push_back({Kind::SaveFile, request.title, true, request.filter, request.confirmOverwrite, request.folder});
    if (m_saveFiles.empty()) {
        ADD_FAILURE() << "unscripted save-file dialog";
        return {};
    }
    QString path = m_saveFiles.front();
    m_saveFiles.pop_front();
    return path;
}

QStringList ScriptedPrompter::messages() const
{
    QStringList texts;
    for (const Shown& s : m_shown)
        if (s.kind == Kind::Notice || s.kind == Kind::Question)
            texts << s.text;
    return texts;
}

} // namespace pelvarin::test
