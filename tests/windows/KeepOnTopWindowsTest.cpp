// 常に手前に表示 on Qt's windows platform: the native window's own topmost style, before and after Ctrl+T, and
// its place on the screen.

#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/convert/frmMiniMainForm.h"

#include <QAction>
#include <QPointer>

#include <windows.h>

namespace pelvarin::test {
namespace {

bool topmost(const QWidget& window)
{
    const auto hwnd = reinterpret_cast<HWND>(window.windowHandle()->winId());
    return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

QRect placeOnScreen(const QWidget& window)
{
    RECT rect{};
    GetWindowRect(reinterpret_cast<HWND>(window.windowHandle()->winId()), &rect);
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// Counts the events by which a window would have been taken off the screen and put back.
class ShowHideCounter : public QObject
{
public:
    int shownOrHidden = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++shownOrHidden;
        return false;
    }
};

class KeepOnTopWindowsTest : public ConvertWindowTest
{
};

TEST_F(KeepOnTopWindowsTest, CtrlTMakesTheWindowTopmostWhereItIsAndTheMiniWindowHandsItBack)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("windows"));
    openMainForm();
    QTest::qWait(200);
    const QRect place = placeOnScreen(*mainForm);
    EXPECT_FALSE(topmost(*mainForm));
    ShowHideCounter counter;
    mainForm->installEventFilter(&counter);

    QTest::keyClick(mainForm->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_TRUE(topmost(*mainForm));
    EXPECT_EQ(counter.shownOrHidden, 0);
    EXPECT_TRUE(mainForm->isVisible());
    EXPECT_EQ(placeOnScreen(*mainForm), place);

    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    QPointer<frmMiniMainForm> mini = mainForm->miniWindow();
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mini.data()));
    EXPECT_TRUE(topmost(*mini));
    const QRect miniPlace = placeOnScreen(*mini);
    ShowHideCounter miniCounter;
    mini->installEventFilter(&miniCounter);

    // Ctrl held, then T, then M: the window stays on the screen, so Ctrl is still down when M comes.
    QTest::keyPress(mini->windowHandle(), Qt::Key_Control);
    QTest::keyPress(mini->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyRelease(mini->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_FALSE(topmost(*mini));
    EXPECT_EQ(miniCounter.shownOrHidden, 0);
    EXPECT_EQ(placeOnScreen(*mini), miniPlace);
    QTest::keyPress(mini->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(mini.isNull() || !mini->isVisible());
    QTest::keyRelease(mainForm->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QTest::keyRelease(mainForm->windowHandle(), Qt::Key_Control);
    EXPECT_TRUE(mainForm->isVisible());
    EXPECT_FALSE(mainForm->findChild<QAction*>(QStringLiteral("mnuViewKeepOnTop"))->isChecked());
    EXPECT_FALSE(topmost(*mainForm));
}

} // namespace
} // namespace pelvarin::test
