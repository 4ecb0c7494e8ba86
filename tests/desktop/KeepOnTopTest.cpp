// 常に手前に表示 under a real window manager: the state the window manager itself keeps for each window
// (_NET_WM_STATE, read with xprop as any other client would), before and after Ctrl+T, typed on the
// keyboard through the X server (xdotool).

#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/view/frmAllUnits.h"
#include "ui/view/frmUnitSearch.h"

#include <QAction>
#include <QPointer>
#include <QProcess>

#include <ostream>

inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace pelvarin::test {
namespace {

// Counts the events by which a window would have been taken off the screen and put back.
class ShowHideCounter : public QObject
{
public:
    int shown = 0;
    int hidden = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        else if (event->type() == QEvent::Hide)
            ++hidden;
        return false;
    }
};

class KeepOnTopTest : public ConvertWindowTest
{
protected:
    void SetUp() override
    {
        ConvertWindowTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by run_under_window_manager.sh";
        openMainForm();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
    }

    // What the window manager holds in the window's _NET_WM_STATE says whether it keeps it above. The
    // platform may make a new X window for a QWindow that is shown again, which the QWidget's own winId()
    // does not follow: the QWindow names the window on the screen.
    static bool above(const QWidget& window)
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.windowHandle()->winId()),
                                              QStringLiteral("_NET_WM_STATE")});
        EXPECT_TRUE(xprop.waitForFinished(10000));
        EXPECT_EQ(xprop.exitCode(), 0) << xprop.readAllStandardError().toStdString();
        return QString::fromLatin1(xprop.readAllStandardOutput()).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    }
    // The window manager answers a request when it gets to it: wait for the state to arrive.
    static bool becomes(const QWidget& window, bool wanted)
    {
        return QTest::qWaitFor([&] { return above(window) == wanted; }, 5000);
    }
    // Keys typed on the keyboard, to whichever window has the focus: xdotool's arguments, as "ctrl+t".
    static void keys(const QStringList& arguments)
    {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(u' ').toStdString();
        QTest::qWait(100);
    }
    QAction* keepOnTopItem() const { return mainForm->findChild<QAction*>(QStringLiteral("mnuViewKeepOnTop")); }
    frmMiniMainForm* openMini()
    {
        keys({QStringLiteral("key"), QStringLiteral("ctrl+m")});
        frmMiniMainForm* mini = mainForm->miniWindow();
        EXPECT_NE(mini, nullptr);
        if (mini) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(mini));
        }
        return mini;
    }
};

TEST_F(KeepOnTopTest, CtrlTKeepsTheMainWindowAboveWhereItIsAndLetsItGoAgain)
{
    ShowHideCounter counter;
    mainForm->installEventFilter(&counter);
    QTest::qWait(300); // the window manager's own placing is done
    const QRect place = mainForm->frameGeometry();
    const QSize size = mainForm->size();

    EXPECT_FALSE(above(*mainForm));
    EXPECT_FALSE(keepOnTopItem()->isChecked());
    keys({QStringLiteral("key"), QStringLiteral("ctrl+t")});
    EXPECT_TRUE(becomes(*mainForm, true));
    EXPECT_TRUE(keepOnTopItem()->isChecked());
    QTest::qWait(300);
    EXPECT_EQ(mainForm->frameGeometry(), place);
    EXPECT_EQ(mainForm->size(), size);

    keys({QStringLiteral("key"), QStringLiteral("ctrl+t")});
    EXPECT_TRUE(becomes(*mainForm, false));
    EXPECT_FALSE(keepOnTopItem()->isChecked());
    QTest::qWait(300);
    EXPECT_EQ(mainForm->frameGeometry(), place);
    EXPECT_EQ(counter.shown, 0);
    EXPECT_EQ(counter.hidden, 0);
}

TEST_F(KeepOnTopTest, TheSearchAndAllUnitsWindowsFollowTheMainWindow)
{
    mainForm->findChild<QAction*>(QStringLiteral("mnuViewAllUnits"))->trigger();
    frmAllUnits* allUnits = mainForm->allUnitsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(allUnits));
    keepOnTopItem()->trigger();
    EXPECT_TRUE(becomes(*mainForm, true));
    EXPECT_TRUE(becomes(*allUnits, true));

    // A window opened while the state is on starts in it.
    mainForm->findChild<QAction*>(QStringLiteral("mnuViewSearch"))->trigger();
    frmUnitSearch* search = mainForm->searchWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
    EXPECT_TRUE(becomes(*search, true));

    keepOnTopItem()->trigger();
    EXPECT_TRUE(becomes(*allUnits, false));
    EXPECT_TRUE(becomes(*search, false));
    EXPECT_TRUE(becomes(*mainForm, false));
}

TEST_F(KeepOnTopTest, TheMiniWindowTakesTheStateTogglesItByCtrlTAndHandsItBack)
{
    keys({QStringLiteral("key"), QStringLiteral("ctrl+t")});
    ASSERT_TRUE(becomes(*mainForm, true));

    QPointer<frmMiniMainForm> mini = openMini();
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(becomes(*mini, true));
    ShowHideCounter counter;
    mini->installEventFilter(&counter);

    // Ctrl held, T, then M: the toggle left the window on the screen, so Ctrl is still down and M closes it.
    keys({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    keys({QStringLiteral("key"), QStringLiteral("t")});
    EXPECT_TRUE(becomes(*mini, false));
    EXPECT_EQ(counter.hidden, 0);
    keys({QStringLiteral("key"), QStringLiteral("m")});
    keys({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return mini.isNull() || !mini->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm.get()));
    EXPECT_FALSE(keepOnTopItem()->isChecked());
    EXPECT_TRUE(becomes(*mainForm, false));

    // And back on, closed by its button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
    mini = openMini();
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(becomes(*mini, false));
    keys({QStringLiteral("key"), QStringLiteral("ctrl+t")});
    EXPECT_TRUE(becomes(*mini, true));
    QTest::mouseClick(mini->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm.get()));
    EXPECT_TRUE(keepOnTopItem()->isChecked());
    EXPECT_TRUE(becomes(*mainForm, true));
}

} // namespace
} // namespace pelvarin::test
