// Code page 932 through Qt's ICU converter (Linux). Only CodePage932.cpp calls it; the build picks this
// file or CodePage932_windows.cpp.
#include "core/text/CodePage932Backend.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace pelvarin::cp932::backend {

namespace {

// ICU's name for code page 932 as Windows has it.
constexpr char ConverterName[] = "windows-31j";

// One converter of each direction per thread: opening one costs more than converting a name. Its error
// flag stays set once raised (resetState() does not clear it for ICU), so a converter that saw an error is
// replaced by a fresh one before its next use; errors are rare.
template<typename Converter> Converter& fresh(std::optional<Converter>& slot)
{
    if (!slot || slot->hasError())
        slot.emplace(ConverterName, QStringConverter::Flag::Stateless);
    return *slot;
}

QStringDecoder& decoder()
{
    thread_local std::optional<QStringDecoder> instance;
    return fresh(instance);
}

QStringEncoder& encoder()
{
    thread_local std::optional<QStringEncoder> instance;
    return fresh(instance);
}

} // namespace

bool available()
{
    return QStringDecoder(ConverterName).isValid() && QStringEncoder(ConverterName).isValid();
}

// A catalogue text, marked for lupdate; TextCodec looks it up.
const char* unavailableReason()
{
    return QT_TRANSLATE_NOOP(
        "pelvarin", "この Qt には code page 932 (windows-31j) の変換器がありません。ICU 対応の Qt が必要です。");
}

bool decodeUnits(std::string_view units, char16_t* out, std::size_t& written)
{
    written = 0;
    QStringDecoder& d = decoder();
    if (!d.isValid())
        return false;
    QChar* const begin = reinterpret_cast<QChar*>(out);
    const QChar* const end = d.appendToBuffer(begin, QByteArrayView(units.data(), qsizetype(units.size())));
    written = std::size_t(end - begin);
    return !d.hasError();
}

bool encodeCharacters(std::u16string_view chars, std::string& out)
{
    const QStringView text(chars.data(), qsizetype(chars.size()));
    QStringEncoder& e = encoder();
    if (!e.isValid())
        return false;
    const QByteArray bytes = e.encode(text);
    if (e.hasError())
        return false;
    // A character counts as held only when its bytes read back as itself: the check Windows makes with
    // WC_NO_BEST_FIT_CHARS.
    QStringDecoder& d = decoder();
    const QString back = d.decode(bytes);
    if (d.hasError() || back != text)
        return false;
    out.append(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

} // namespace pelvarin::cp932::backend
