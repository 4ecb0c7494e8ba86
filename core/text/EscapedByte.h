#pragma once

// How a byte that does not decode is kept in text: as the code point U+DC00 + byte, a lone low surrogate
// that no decoder produces for a real character. Only bytes from 0x80 up ever need it (every byte below
// decodes as itself in both encodings), so escapes are U+DC80..U+DCFF. Writers turn an escape back into its
// byte, and the windows show it as U+FFFD. Free of Qt, so that the code page layer can be built without it.

namespace pelvarin {

inline constexpr char16_t EscapeBase = 0xDC00;

constexpr char16_t escapeOf(unsigned char byte)
{
    return char16_t(EscapeBase + byte);
}

// True for an escape code point; the caller has already taken a high surrogate together with the low
// surrogate after it, so a code unit seen here alone is not half of a pair.
constexpr bool isEscape(char16_t unit)
{
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

constexpr unsigned char escapedByte(char16_t unit)
{
    return static_cast<unsigned char>(unit - EscapeBase);
}

constexpr bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace pelvarin
