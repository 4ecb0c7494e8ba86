#include "ModalWatchdog.h"

#include "ui/common/Accessibility.h"
#include "ui/common/EnterKey.h"

#include <QApplication>

#include <clocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Window tests never need a display; listing the tests at build time must not need one either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // As the program does at start.
    pelvarin::installAccessibleNames();
    pelvarin::installEnterPressesFocusedButton();
    pelvarin::test::ModalWatchdog watchdog;
    return RUN_ALL_TESTS();
}
