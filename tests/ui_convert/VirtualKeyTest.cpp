/*
 * Checks the translation of a Qt key and its modifiers into a Windows virtual-key code with a
 * table of cases.
 */
#include "ui/convert/VirtualKey.h"

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

TEST(VirtualKeyTest, QtKeysMapToWindowsVirtualKeyCodes)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The code names the physical key, not the character: "!" with Shift gives 49, the key of "1",
    // and "*" with Shift gives 56, the key of "8". The keypad modifier changes the result, so "*"
    // there is 106 and 5 is 96 + 5 = 101. Keys without a mapping give 0.
    const Case cases[] = {
        {Qt::Key_Control, Qt::NoModifier, 17},
        {Qt::Key_M, Qt::NoModifier, 77},
        {Qt::Key_M, Qt::ControlModifier, 77},
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_Shift, Qt::NoModifier, 16},
        {Qt::Key_Alt, Qt::NoModifier, 18},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_Comma, Qt::NoModifier, 188},
        {Qt::Key_Slash, Qt::NoModifier, 191},
        {Qt::Key_unknown, Qt::NoModifier, 0},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    // std::hex prints the key of a failing case in the form Qt's key constants are written in.
    for (const Case& c : cases)
        EXPECT_EQ(windowsVirtualKey(c.key, c.modifiers), c.code) << std::hex << c.key;
}

} // namespace
} // namespace pelvarin
