#pragma once

#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestFiles.h"
#include "ui/convert/frmMainForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace pelvarin::test {

// Four groups: lengths, the pressure example, masses, and a pair whose factor can overflow a double.
inline QStringList sampleLines()
{
    return {QStringLiteral(" 4 "),
            QString(),
            QStringLiteral("長さ,4,m,cm,mm,km"),
            QStringLiteral("1,100,1000,0.001"),
            QStringLiteral("0.01,1,10,1E-05"),
            QStringLiteral("0.001,0.1,1,1E-06"),
            QStringLiteral("1000,100000,1000000,1"),
            QString(),
            QStringLiteral("圧力,2,kPa,Pa"),
            QStringLiteral("1,1000"),
            QStringLiteral("0.001,1"),
            QString(),
            QStringLiteral("質量,3,kg,g,t"),
            QStringLiteral("1,1000,0.001"),
            QStringLiteral("0.001,1,1E-06"),
            QStringLiteral("1000,1000000,1"),
            QString(),
            QStringLiteral("巨大,2,big,tiny"),
            QStringLiteral("1,1E+300"),
            QStringLiteral("1E-300,1")};
}

// Types text into widget key by key, each key carrying its character, as a keyboard or an input
// method without composition delivers it; unlike QTest::keyClicks it takes any character, kana and
// full-width forms included.
// What the code run by act writes to stderr (where a closing window says what it cannot show).
inline std::string stderrOf(const std::function<void()>& act)
{
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(::fileno(capture), STDERR_FILENO);
    act();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string text;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;)
        text += char(c);
    std::fclose(capture);
    return text;
}

inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A table loaded from a data file in the test's own directory, the scripted prompter and, once
// openMainForm() ran, the main window on that table, shown offscreen.
class ConvertWindowTest : public TempDirTest
{
protected:
    GroupTable table;
    ScriptedPrompter prompter;
    QString dataPath;
    QByteArray fileBytes;
    std::unique_ptr<frmMainForm> mainForm;

    void SetUp() override
    {
        TempDirTest::SetUp();
        dataPath = path(QStringLiteral("Pelvarin.dat"));
        useDataFile(sampleLines());
    }

    void TearDown() override
    {
        mainForm.reset();
        EXPECT_EQ(prompter.pendingAnswers(), 0) << "scripted answers left unused";
    }

    void useDataFile(const QStringList& lines)
    {
        fileBytes = crlfLines(lines);
        writeBytes(dataPath, fileBytes);
        ASSERT_TRUE(UnitDataLoad(table, dataPath, prompter.notifier()).ok());
    }

    void openMainForm()
    {
        mainForm = std::make_unique<frmMainForm>(table, prompter, dataPath);
        mainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm.get()));
    }

    template<class T> static T* control(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    template<class T> T* control(const char* name) const { return control<T>(mainForm.get(), name); }

    // Positions of the three lists of window, as MainFormFace reports them.
    static std::array<int, 3> positions(QWidget* window)
    {
        return {control<QComboBox>(window, "cboUnitGroups")->currentIndex(),
                control<QComboBox>(window, "cboPrevUnit")->currentIndex(),
                control<QComboBox>(window, "cboAfterUnit")->currentIndex()};
    }
};

} // namespace pelvarin::test
