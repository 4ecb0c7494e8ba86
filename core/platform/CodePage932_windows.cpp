// Code page 932 through the Win32 code page API (Windows). Only CodePage932.cpp calls it; the build picks
// this file or CodePage932_posix.cpp. Needs neither Qt's converters nor ICU.
#include "core/text/CodePage932Backend.h"

#include <QtGlobal>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace pelvarin::cp932::backend {

namespace {

constexpr UINT CodePage = 932;

} // namespace

bool available()
{
    return IsValidCodePage(CodePage) != 0;
}

// A catalogue text, marked for lupdate; TextCodec looks it up.
const char* unavailableReason()
{
    return QT_TRANSLATE_NOOP("pelvarin", "この Windows には code page 932 の変換表がありません。");
}

bool decodeUnits(std::string_view units, char16_t* out, std::size_t& written)
{
    written = 0;
    if (units.empty())
        return true;
    // MB_ERR_INVALID_CHARS fails the whole call on a pair that maps to nothing, instead of putting a
    // default character in its place; the caller then narrows the run down to that pair.
    const int size = int(units.size());
    const int got =
        MultiByteToWideChar(CodePage, MB_ERR_INVALID_CHARS, units.data(), size, reinterpret_cast<wchar_t*>(out), size);
    if (got <= 0)
        return false;
    written = std::size_t(got);
    return true;
}

bool encodeCharacters(std::u16string_view chars, std::string& out)
{
    if (chars.empty())
        return true;
    const int size = int(chars.size());
    const std::size_t at = out.size();
    out.resize(at + chars.size() * 2); // at most two bytes per character
    BOOL usedDefault = FALSE;
    // WC_NO_BEST_FIT_CHARS: a character that would not come back as itself (a look-alike) takes the default
    // character instead, and the flag reports it.
    const int got = WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(chars.data()),
                                        size, out.data() + at, size * 2, nullptr, &usedDefault);
    if (got <= 0 || usedDefault) {
        out.resize(at);
        return false;
    }
    out.resize(at + std::size_t(got));
    return true;
}

} // namespace pelvarin::cp932::backend
