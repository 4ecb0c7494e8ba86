/*
 * Builds the real about box and checks its texts, its look and the ways to close it, then the
 * application icon. Most tests inspect a dialog that is never shown, finding controls by object
 * name. The closing test runs exec(), so its action has to be scheduled beforehand and happens
 * inside the dialog's event loop.
 */
#include "ui/about/frmAbout.h"
#include "core/Version.h"
#include "tests/support/ModalWatchdog.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Messages.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace pelvarin {
namespace {

// Both the object name and the type T must match for a control to be found. A miss is reported by
// name and comes back as null.
template<class T> T* control(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(frmAboutTest, CaptionsAreTheTitleTheCreditAndTheVersionInHalfWidthKatakana)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Pelvarinのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(control<QLabel>(&about, "lblTitle")->text(), QStringLiteral("Pelvarin"));
    EXPECT_EQ(control<QLabel>(&about, "Label1")->text(), QStringLiteral("Pelvarin 開発チーム"));
    // The expected text is built from the program's version numbers, so a new version needs no
    // change here; the next test pins the format itself.
    EXPECT_EQ(control<QLabel>(&about, "lblVersion")->text(),
              messages::versionCaption(VersionMajor, VersionMinor, VersionRevision));
    EXPECT_EQ(control<QPushButton>(&about, "cmdOK")->text(), QStringLiteral("OK"));
}

TEST(frmAboutTest, VersionIsWrittenInPlainDecimalDigits)
{
    EXPECT_EQ(messages::versionCaption(1, 0, 0), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
    // The 10 shows that a part with two digits is written whole, and the 3 that a single digit
    // gets no leading zero.
    EXPECT_EQ(messages::versionCaption(2, 10, 3), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 2.10.3"));
    EXPECT_EQ(messages::aboutCaption(QStringLiteral("Pelvarin")), QStringLiteral("Pelvarinのﾊﾞｰｼﾞｮﾝ情報"));
}

TEST(frmAboutTest, FontsIconAndFrameFollowTheDesign)
{
    frmAbout about;
    EXPECT_EQ(about.size(), QSize(255, 129));
    // Equal limits keep the user from resizing the window.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    struct Font
    {
        const char* name;
        double points;
    };
    for (const Font& f : {Font{"lblTitle", 12.0}, Font{"Label1", 9.75}}) {
        const QLabel* label = control<QLabel>(&about, f.name);
        // families() gives the names that were asked for, not the font the system found, so this
        // holds where the font is not installed.
        EXPECT_EQ(label->font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック")) << f.name;
        EXPECT_EQ(label->font().pointSizeF(), f.points) << f.name;
        EXPECT_TRUE(label->font().bold()) << f.name;
        EXPECT_TRUE(label->font().italic()) << f.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << f.name;
    }

    const QPushButton* ok = control<QPushButton>(&about, "cmdOK");
    EXPECT_TRUE(ok->isDefault());
    // The button sits at the bottom right, the icon at the top left with the texts to its right.
    EXPECT_GT(ok->geometry().left(), about.width() / 2);
    EXPECT_GT(ok->geometry().top(), about.height() / 2);
    const QLabel* icon = control<QLabel>(&about, "picIcon");
    EXPECT_LT(icon->geometry().left(), control<QLabel>(&about, "lblTitle")->geometry().left());
    const QPixmap picture = icon->pixmap();
    ASSERT_FALSE(picture.isNull());
    // Compared in device-independent pixels, so a 64-pixel picture with a pixel ratio of 2 counts
    // as 32.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), icon->size());
    // The icon is drawn: its middle is opaque, its corner (outside the rounded tile) transparent.
    const QImage image = picture.toImage();
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_FALSE(about.windowIcon().isNull());
}

TEST(frmAboutTest, ClosesByOkEnterEscapeAndItsCloseBox)
{
    struct Way
    {
        const char* name;
        std::function<void(QWidget*)> close;
        int result;
    };
    // The keys go to the dialog rather than to cmdOK, so they test how the window handles them.
    // The close box is imitated through the native window, which exists by then because exec() has
    // shown the dialog.
    const Way ways[] = {
        {"OK button", [](QWidget* box) { QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); },
         QDialog::Accepted},
        {"Enter", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, QDialog::Rejected},
        {"close box", [](QWidget* box) { box->windowHandle()->close(); }, QDialog::Rejected},
    };
    for (const Way& way : ways) {
        frmAbout about;
        // Must come before exec(), which blocks until the dialog closes. The class name needs its
        // namespace, since inherits() compares it with the full name in the meta-object.
        test::whenModal("pelvarin::frmAbout", way.close);
        EXPECT_EQ(about.exec(), way.result) << way.name;
        EXPECT_FALSE(about.isVisible()) << way.name;
    }
}

TEST(ApplicationIconTest, RendersAtEveryRequestedSize)
{
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        // QIcon may return a smaller pixmap than requested, so the size is settled before a pixel
        // is read at its middle, (8, 8) for size 16.
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
}

#ifdef Q_OS_LINUX
// The icon is read at every start: reading it must not load Qt's image-format plugins (a GIF, a JPEG and an
// ICO reader, and their libraries), which a PNG does not need.
TEST(ApplicationIconTest, LoadsNoImageFormatPlugin)
{
    // Reading the icon first gives a plugin the chance to load before the map is read.
    ASSERT_FALSE(applicationIcon().isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    // The map lists the files mapped into the whole process, so a loaded plugin shows up by the
    // folder in its path, whichever code loaded it.
    EXPECT_FALSE(maps.readAll().contains("/imageformats/"));
}
#endif

} // namespace
} // namespace pelvarin
