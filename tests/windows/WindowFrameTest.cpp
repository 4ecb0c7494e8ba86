// Every window of the program on Qt's real windows platform, read back from Windows itself: the border and
// boxes from the window's styles (GetWindowLongPtrW), the place it opens at from its rectangles. Held against
// what each window is drawn to be, so that a change of window flags, of Qt or of the platform shows here.

#include "tests/support/CaptionRoom.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/about/frmAbout.h"
#include "ui/combine/frmGroupCombine.h"
#include "ui/common/Twips.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/editor/frmEditUnitFile.h"
#include "ui/editor/frmNameChange.h"
#include "ui/entry/frmAddUnit.h"
#include "ui/entry/frmAddUnitGroup.h"
#include "ui/entry/frmBatchAdd.h"
#include "ui/exchange/frmExport.h"
#include "ui/view/frmAllUnits.h"
#include "ui/view/frmConsistencyCheck.h"
#include "ui/view/frmUnitSearch.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <dwmapi.h>
#include <windows.h>

#include <functional>
#include <sstream>

namespace pelvarin::test {
namespace {

// The border and boxes of a window, as Windows draws them.
enum class Border {
    Sizable,     // WS_THICKFRAME: the user can resize the window
    FixedSingle, // a thin fixed border: no WS_THICKFRAME, no dialog frame
    FixedDialog, // the fixed dialog frame (WS_EX_DLGMODALFRAME), whose title bar shows no icon
};

struct Frame
{
    Border border;
    bool minimizeBox;
    bool maximizeBox;
    bool owned; // shown over the window that opened it, and not in the task bar
};

// Where a window opens, measured on its frame (GetWindowRect) unless said otherwise.
enum class StartPlace {
    Anywhere,         // where the system or Qt puts it; not held
    ScreenTopLeft,    // the top left corner of the screen
    CentredOverOwner, // its centre on its owner's
    ExportClientArea, // its client area at 45, 330 twips from the screen's corner
    RightOfOwner,     // beside the window that opened it, on its right, tops level
};

struct WindowCase
{
    const char* name;
    Frame frame;
    StartPlace place;
};

struct Native
{
    LONG_PTR style = 0;
    LONG_PTR exStyle = 0;
    RECT frame{};
    POINT clientTopLeft{};
    HWND owner = nullptr;
};

Native readNative(QWidget& window)
{
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    Native native;
    native.style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    native.exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    // The frame as drawn: without the invisible borders of Windows 10 and later where the system has them.
    if (DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &native.frame, sizeof native.frame) != S_OK)
        GetWindowRect(hwnd, &native.frame);
    ClientToScreen(hwnd, &native.clientTopLeft);
    native.owner = GetWindow(hwnd, GW_OWNER);
    return native;
}

std::string described(const Native& n)
{
    std::ostringstream text;
    text << std::hex << "style 0x" << n.style << ", exstyle 0x" << n.exStyle << std::dec << ", frame " << n.frame.left
         << ',' << n.frame.top << ' ' << n.frame.right - n.frame.left << 'x' << n.frame.bottom - n.frame.top
         << ", client at " << n.clientTopLeft.x << ',' << n.clientTopLeft.y << (n.owner ? ", owned" : ", unowned");
    return text.str();
}

QPoint centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class WindowFrameTest : public ConvertWindowTest
{
protected:
    void SetUp() override
    {
        ConvertWindowTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("windows"));
    }

    // Checks window, shown, against c; owner is the window that opened it.
    void check(const WindowCase& c, QWidget& window, QWidget* owner)
    {
        SCOPED_TRACE(c.name);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const Native n = readNative(window);
        const std::string seen = described(n);

        EXPECT_EQ((n.style & WS_THICKFRAME) != 0, c.frame.border == Border::Sizable) << seen;
        EXPECT_EQ((n.exStyle & WS_EX_DLGMODALFRAME) != 0, c.frame.border == Border::FixedDialog) << seen;
        EXPECT_EQ(n.style & WS_CAPTION, WS_CAPTION) << seen;
        EXPECT_NE(n.style & WS_SYSMENU, 0) << "no close box: " << seen;
        EXPECT_EQ((n.style & WS_MINIMIZEBOX) != 0, c.frame.minimizeBox) << seen;
        EXPECT_EQ((n.style & WS_MAXIMIZEBOX) != 0, c.frame.maximizeBox) << seen;
        EXPECT_EQ(n.owner != nullptr, c.frame.owned) << seen;
        if (c.frame.owned && owner) {
            EXPECT_EQ(n.owner, reinterpret_cast<HWND>(owner->winId())) << seen;
        }
        EXPECT_EQ(n.exStyle & WS_EX_APPWINDOW, 0) << "in the task bar: " << seen;

        const QRect screen = window.screen()->geometry();
        switch (c.place) {
        case StartPlace::Anywhere:
            break;
        case StartPlace::ScreenTopLeft:
            EXPECT_EQ(QPoint(n.frame.left, n.frame.top), screen.topLeft()) << seen;
            break;
        case StartPlace::CentredOverOwner: {
            ASSERT_NE(owner, nullptr);
            const QPoint difference = centre(n.frame) - centre(readNative(*owner).frame);
            EXPECT_LE(difference.manhattanLength(), 2) << seen << "; owner " << described(readNative(*owner));
            break;
        }
        case StartPlace::ExportClientArea:
            EXPECT_EQ(QPoint(n.clientTopLeft.x, n.clientTopLeft.y),
                      screen.topLeft() + QPoint(pixelsFromTwips(45), pixelsFromTwips(330)))
                << seen;
            break;
        case StartPlace::RightOfOwner: {
            ASSERT_NE(owner, nullptr);
            const RECT o = readNative(*owner).frame;
            EXPECT_EQ(n.frame.left, o.right) << seen;
            EXPECT_EQ(n.frame.top, o.top) << seen;
            break;
        }
        }

        // In the fonts this machine gives the window, every caption keeps its lines whole.
        const QStringList cut = cutCaptions(window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
};

constexpr Frame ConversionWindow{Border::Sizable, true, false, false};
constexpr Frame Dialog{Border::FixedSingle, false, false, true};

TEST_F(WindowFrameTest, EveryWindowHasTheFrameAndStartPlaceOfItsDesign)
{
    openMainForm();
    check({"frmMainForm", ConversionWindow, StartPlace::Anywhere}, *mainForm, nullptr);

    frmEditUnitFile editor(table, prompter, *mainForm, dataPath, mainForm.get());
    check({"frmEditUnitFile", Dialog, StartPlace::ScreenTopLeft}, editor, mainForm.get());

    struct DialogCase
    {
        WindowCase c;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const DialogCase dialogs[] = {
        {{"frmNameChange", Dialog, StartPlace::Anywhere},
         [&] {
             return std::make_unique<frmNameChange>(frmNameChange::Mode::GroupNames, table, prompter, editor, &editor);
         }},
        {{"frmAddUnit", Dialog, StartPlace::CentredOverOwner},
         [&] { return std::make_unique<frmAddUnit>(table, prompter, editor, &editor); }},
        {{"frmAddUnitGroup", Dialog, StartPlace::Anywhere},
         [&] { return std::make_unique<frmAddUnitGroup>(table, prompter, editor, &editor); }},
        {{"frmBatchAdd", Dialog, StartPlace::Anywhere},
         [&] { return std::make_unique<frmBatchAdd>(table, prompter, editor, &editor); }},
        {{"frmGroupCombine", Dialog, StartPlace::Anywhere},
         [&] { return std::make_unique<frmGroupCombine>(table, prompter, editor, &editor); }},
        {{"frmExport", Dialog, StartPlace::ExportClientArea},
         [&] { return std::make_unique<frmExport>(table, prompter, &editor); }},
    };
    for (const DialogCase& d : dialogs) {
        editor.show();
        const std::unique_ptr<QWidget> dialog = d.make();
        check(d.c, *dialog, &editor);
    }
    editor.hide();

    {
        frmAbout about(mainForm.get());
        check({"frmAbout", {Border::FixedDialog, false, false, true}, StartPlace::Anywhere}, about, mainForm.get());
    }

    // The windows of the 表示 menu, which the design leaves to the program: as they are.
    frmConsistencyCheck consistency(table, mainForm.get());
    check({"frmConsistencyCheck", {Border::Sizable, false, false, true}, StartPlace::Anywhere}, consistency,
          mainForm.get());
    consistency.hide();
    mainForm->findChild<QAction*>(QStringLiteral("mnuViewSearch"))->trigger();
    ASSERT_NE(mainForm->searchWindow(), nullptr);
    check({"frmUnitSearch", {Border::Sizable, true, true, true}, StartPlace::Anywhere}, *mainForm->searchWindow(),
          mainForm.get());
    mainForm->findChild<QAction*>(QStringLiteral("mnuViewAllUnits"))->trigger();
    ASSERT_NE(mainForm->allUnitsWindow(), nullptr);
    check({"frmAllUnits", {Border::Sizable, true, true, true}, StartPlace::RightOfOwner}, *mainForm->allUnitsWindow(),
          mainForm.get());

    // Last, as the mini window takes the main window's place.
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    ASSERT_NE(mainForm->miniWindow(), nullptr);
    check({"frmMiniMainForm", ConversionWindow, StartPlace::Anywhere}, *mainForm->miniWindow(), nullptr);
}

} // namespace
} // namespace pelvarin::test
