#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one seam between code page 932 and the system's converter. The build compiles exactly one back end:
// platform/CodePage932_posix.cpp (Qt's ICU converter) or platform/CodePage932_windows.cpp (MultiByteToWideChar and
// WideCharToMultiByte). CodePage932.cpp hands them only what both convert the same way.

namespace pelvarin::cp932::backend {

bool available();
const char* unavailableReason();

// units holds only complete characters: single bytes 0xA1..0xDF and lead/trail pairs. Writes one code unit
// per character into out (room for units.size()) and sets written. False when any of them maps to nothing.
bool decodeUnits(std::string_view units, char16_t* out, std::size_t& written);

// chars holds only characters from U+0081 up, none of them a surrogate. Appends their bytes to out; false
// when any of them has no exact code (a round trip would not give it back).
bool encodeCharacters(std::u16string_view chars, std::string& out);

} // namespace pelvarin::cp932::backend
