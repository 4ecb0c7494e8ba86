/*
 * Translates a Qt key and its modifiers into one integer code, or 0 when nothing matches. The
 * keypad is tried first, then the contiguous ranges of letters, digits and function keys, and last
 * two lookup tables. Everything is constant data and pure functions, so calls share no state and
 * may come in any order.
 */
#include "VirtualKey.h"

#include <array>
#include <utility>

namespace pelvarin {

namespace {

constexpr int VkNumpad0 = 96;
constexpr int VkF1 = 112;

// Keys whose code does not follow from a range.
constexpr std::pair<int, int> FixedKeys[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Kana_Shift, 21},
    {Qt::Key_Kanji, 25},
    {Qt::Key_Escape, 27},
    {Qt::Key_Henkan, 28},
    {Qt::Key_Muhenkan, 29},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},
    {Qt::Key_Printer, 42},
    {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},
    {Qt::Key_SysReq, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},
    {Qt::Key_Sleep, 95},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    // Punctuation, by the key that carries it on a US keyboard, shifted or not.
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    {Qt::Key_yen, 220},
    {Qt::Key_Zenkaku_Hankaku, 243},
    {Qt::Key_Hiragana_Katakana, 242},
};

// Shift + a digit key on a US keyboard, in the order of the digits 0-9.
constexpr std::array<int, 10> ShiftedDigits{
    Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
    Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,   Qt::Key_ParenLeft};

// Returns 0 for a key without a keypad code of its own, which the caller takes as a sign to go on
// with the general rules.
int keypadKey(int qtKey)
{
    // Relies on both sets of digits being contiguous: keypad 7 gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VkNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    // Both characters give one code, because the keypad's decimal key types a point or a comma
    // depending on the layout.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return 0;
    }
}

} // namespace

// Only the keypad flag is read from modifiers; Shift shows solely through the Qt key it produces,
// so Key_A gives 65 with or without it.
int windowsVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Must come before the digit range, which would otherwise turn keypad 7 into 55 instead of
    // 103. Keypad Enter and the arrows get 0 here and fall through to FixedKeys.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadKey(qtKey))
            return code;
    }
    // Qt's codes for letters and digits are their upper-case ASCII codes, as the Windows codes are.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    // F5 gives 112 + 4 = 116; F25 and above match nothing below and end at 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VkF1 + (qtKey - Qt::Key_F1);
    // The index is the digit itself: Key_Exclam stands at 1, giving 48 + 1 = 49. An asterisk
    // arrives here only without the keypad flag, and gives 56.
    for (int digit = 0; digit < int(ShiftedDigits.size()); ++digit)
        if (ShiftedDigits[digit] == qtKey)
            return Qt::Key_0 + digit;
    // Several Qt keys may share a code, but each Qt key is listed once, so the order of the
    // entries does not affect the result.
    for (const auto& [key, code] : FixedKeys)
        if (key == qtKey)
            return code;
    return 0;
}

} // namespace pelvarin
