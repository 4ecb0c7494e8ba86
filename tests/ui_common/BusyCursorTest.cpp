/*
 * Checks when the wait cursor appears and goes away, as seen through the application-wide stack of
 * override cursors. The tests share that stack, so each has to leave it empty.
 */
#include "ui/common/BusyCursor.h"

#include <QApplication>
#include <QCursor>
#include <QThread>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

using namespace std::chrono_literals;

bool waitCursorShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(BusyCursorTest, ShowsOnlyAfterTheDelayAndGoesWithTheWork)
{
    {
        BusyCursor busy(200ms);
        busy.tick();
        EXPECT_FALSE(waitCursorShown()) << "a short read must not flash the cursor";
        // 250 ms is past the 200 ms delay, but the cursor changes at the next tick, here made
        // through the callable from progress().
        QThread::msleep(250);
        busy.progress()();
        EXPECT_TRUE(waitCursorShown());
        busy.tick(); // further ticks keep it, once
        EXPECT_TRUE(busy.shown());
    }
    // Override cursors stack up, so null here also proves that the second tick did not push
    // another one.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyCursorTest, RestartGivesTheCursorBackForAMessage)
{
    BusyCursor busy(0ms);
    busy.tick();
    ASSERT_TRUE(waitCursorShown());
    busy.restart();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    busy.tick();
    EXPECT_TRUE(waitCursorShown());
}

TEST(BusyCursorTest, KeepsAnOuterOverrideCursor)
{
    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        BusyCursor busy(0ms);
        busy.tick();
        EXPECT_TRUE(waitCursorShown());
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
}

} // namespace
} // namespace pelvarin
