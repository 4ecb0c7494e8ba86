#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code page 932 (Shift_JIS as Windows has it), losslessly, with no Qt: bytes in, UTF-16 out and back.
//
// The rules that make every platform give the same text for the same bytes live here; the system's own
// converter (ICU on Linux, the Win32 code page API on Windows, one back end per build, see
// CodePage932Backend.h) only ever sees runs of complete characters:
// - bytes 0x00..0x80 are U+0000..U+0080 (no converter's swap of 0x1A, 0x1C and 0x7F);
// - 0xA1..0xDF are half-width katakana, and a lead byte (0x81..0x9F, 0xE0..0xFC) with a trail byte
//   (0x40..0x7E, 0x80..0xFC) is one character when the code page assigns one;
// - every other byte does not decode: 0xA0, 0xFD..0xFF, a lead byte without a trail byte after it (cut
//   short by a line end, a comma or the end of the text) and the lead byte of a pair that maps to nothing
//   (its trail byte then starts afresh). Each becomes the escape code point of EscapedByte.h.
// Line ends and commas are never trail bytes, so lines and fields can be cut from the bytes before decoding.

namespace pelvarin::cp932 {

// False when this system has no code page 932 converter; unavailableReason() then says why: the Japanese
// source of a catalogue text (UTF-8), shown through texts::Catalogue::tr.
bool available();
const char* unavailableReason();

// Decodes bytes into out, which has room for bytes.size() code units (never more are needed); returns how
// many were written.
std::size_t decode(std::string_view bytes, char16_t* out);
std::u16string decode(std::string_view bytes);

// Appends the bytes of text to out. Escape code points become their bytes, U+0000..U+0080 the byte of the
// same value, and a character code page 932 holds twice its preferred code. False when a character has no
// code of its own (code page 932 lacks it, or would only approximate it); out is then of no use.
// U+F8F0..U+F8F3 have none: they would come back from 0xA0 and 0xFD..0xFF, which do not decode.
bool encode(std::u16string_view text, std::string& out);

// True when encode succeeds for text.
bool fits(std::u16string_view text);

} // namespace pelvarin::cp932
