#include "core/TextCodec.h"
#include "core/CommonFunction.h"

#include "QtPrint.h"
#include "tests/support/TestFiles.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray WorkedExampleCp932(" 1 \r\n\r\n\x88\xB3\x97\xCD,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n");
const QByteArray WorkedExampleUtf8(" 1 \r\n\r\n\xE5\x9C\xA7\xE5\x8A\x9B,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n");

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

// Load, then save: the bytes that UnitDataSave would write for what was read.
QByteArray loadAndWriteBack(const QByteArray& bytes, GroupTable& table)
{
    const LoadResult result = readDataBytes(bytes, table, Notify());
    EXPECT_TRUE(result.ok()) << hex(bytes);
    return dataFileBytes(table);
}

TEST(TextCodec, ConverterIsThere)
{
    EXPECT_TRUE(codePage932Available());
    EXPECT_TRUE(codePage932ErrorText().isEmpty());
}

TEST(TextCodec, EachEncodingIsWrittenBackAsItWasRead)
{
    const struct
    {
        const char* why;
        QByteArray bytes;
        TextEncoding encoding;
    } cases[] = {
        {"code page 932", WorkedExampleCp932, TextEncoding::Cp932},
        {"UTF-8", WorkedExampleUtf8, TextEncoding::Utf8},
        {"UTF-8 with a byte order mark", Bom + WorkedExampleUtf8, TextEncoding::Utf8Bom},
        {"ASCII with a byte order mark", Bom + QByteArray(" 1 \r\n\r\np,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n"),
         TextEncoding::Utf8Bom},
        {"pure ASCII", QByteArray(" 1 \r\n\r\np,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n"), TextEncoding::Cp932},
    };
    for (const auto& c : cases) {
        GroupTable table;
        EXPECT_EQ(loadAndWriteBack(c.bytes, table), c.bytes) << c.why;
        EXPECT_EQ(table.encoding, c.encoding) << c.why;
    }
    GroupTable table;
    loadAndWriteBack(WorkedExampleUtf8, table);
    EXPECT_EQ(table.UnitGroup(1).GroupName, QStringLiteral("圧力"));
}

// Characters that code page 932 holds, byte for byte: kanji, kana, half-width katakana, symbols,
// the NEC and IBM extensions, the backslash and tilde (as Windows keeps them), and control codes,
// which some converters move around.
TEST(TextCodec, CodePage932RoundTripsByteForByte)
{
    const QByteArray names[] = {
        "\x88\xB3\x97\xCD",                 // 圧力
        "\x82\xA0\x83\x41",                 // あア
        "\xB7\xDB\xD2\xB0\xC4\xD9",         // ｷﾛﾒｰﾄﾙ
        "\x81\x93\x81\x8B\x81\x8C\x81\x8D", // ％°′″
        "\x87\x40\x87\x54\x87\x82",         // ①Ⅰ№ (NEC row 13)
        "\xFA\x40\xFA\x5C\xFB\xFC",         // ⅰ纊 and an IBM extension kanji
        "\x5C\x7E",                         // \~
        "a\x1A"
        "b\x1C"
        "c\x7F"
        "d\x01",
        "\x88\xB3\x5C\x97\xCD\x7E",
    };
    for (const QByteArray& name : names) {
        const QByteArray bytes = " 1 \r\n\r\n" + name + ",2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n";
        GroupTable table;
        EXPECT_EQ(hex(loadAndWriteBack(bytes, table)), hex(bytes));
        EXPECT_EQ(table.encoding, TextEncoding::Cp932) << hex(name);
    }
    // The control codes come through as themselves.
    EXPECT_EQ(decodeDataText(QByteArray("\x88\xB3\x1A\x1C\x7F")).text, QStringLiteral("圧\x1A\x1C\x7F"));
}

// Characters that code page 932 holds twice are written with their standard code, as Windows writes them.
TEST(TextCodec, CharactersHeldTwiceGetTheirStandardCode)
{
    const struct
    {
        char16_t character;
        QByteArray standard;
        QByteArray other;
    } cases[] = {
        {u'\u2252', "\x81\xE0", "\x87\x90"}, // ≒: JIS X 0208, not NEC row 13
        {u'\u2261', "\x81\xDF", "\x87\x91"}, // ≡
        {u'\u222B', "\x81\xE7", "\x87\x92"}, // ∫
        {u'\u221A', "\x81\xE3", "\x87\x95"}, // √
        {u'\u22A5', "\x81\xDB", "\x87\x96"}, // ⊥
        {u'\u2220', "\x81\xDA", "\x87\x97"}, // ∠
        {u'\u2235', "\x81\xE6", "\x87\x9A"}, // ∵
        {u'\u2229', "\x81\xBF", "\x87\x9B"}, // ∩
        {u'\u222A', "\x81\xBE", "\x87\x9C"}, // ∪
        {u'\uFFE2', "\x81\xCA", "\xEE\xF9"}, // ¬: JIS X 0208, not the NEC-selected IBM extension
        {u'\u2160', "\x87\x54", "\xFA\x4A"}, // Ⅰ: NEC row 13, not the IBM extension
        {u'\u2116', "\x87\x82", "\xFA\x59"}, // №
        {u'\u2121', "\x87\x84", "\xFA\x5A"}, // ℡
        {u'\u3231', "\x87\x8A", "\xFA\x58"}, // ㈱
        {u'\u2170', "\xFA\x40", "\xEE\xEF"}, // ⅰ: IBM extension, not the NEC-selected copy
        {u'\u7E8A', "\xFA\x5C", "\xED\x40"}, // 纊
        {u'\uFFE4', "\xFA\x55", "\xEE\xFA"}, // ￤
        {u'\uFF07', "\xFA\x56", "\xEE\xFB"}, // ＇
        {u'\uFF02', "\xFA\x57", "\xEE\xFC"}, // ＂
    };
    for (const auto& c : cases) {
        const QString text(QChar(c.character));
        EXPECT_EQ(hex(encodeDataText(text, TextEncoding::Cp932)), hex(c.standard)) << int(c.character);
        EXPECT_EQ(decodeDataText(c.standard).text, text) << int(c.character);
        EXPECT_EQ(decodeDataText(c.other).text, text) << int(c.character);
        EXPECT_TRUE(fitsCodePage932(text)) << int(c.character);
    }
}

// A table bound for code page 932 that holds a name it cannot hold is written as UTF-8 with a byte order
// mark, so nothing is lost, and reads back the same.
TEST(TextCodec, NamesCodePage932CannotHoldGoToUtf8WithBom)
{
    for (const QString& name : {QStringLiteral("µm"), QStringLiteral("m²"), QStringLiteral("\U0001F600"),
                                QStringLiteral("\u00A5"), QStringLiteral("€")}) {
        GroupTable table;
        readDataBytes(WorkedExampleCp932, table, Notify());
        ASSERT_EQ(table.encoding, TextEncoding::Cp932);
        table.UnitGroup(1).Input_UnitName(2, name);
        EXPECT_FALSE(fitsCodePage932(name)) << name.toStdString();

        TextEncoding used = TextEncoding::Cp932;
        const QByteArray bytes = encodeDataText(dataFileText(table), table.encoding, &used);
        EXPECT_EQ(used, TextEncoding::Utf8Bom) << name.toStdString();
        EXPECT_EQ(bytes,
                  Bom + (QStringLiteral(" 1 \r\n\r\n圧力,2,kPa,") + name + QStringLiteral("\r\n1,1000\r\n0.001,1\r\n"))
                            .toUtf8());
        EXPECT_EQ(dataFileBytes(table), bytes);

        GroupTable again;
        ASSERT_TRUE(readDataBytes(bytes, again, Notify()).ok());
        EXPECT_EQ(again.UnitGroup(1).Get_UnitName(2), name);
        EXPECT_EQ(again.encoding, TextEncoding::Utf8Bom);
    }
    EXPECT_TRUE(fitsCodePage932(QStringLiteral("圧力kPa")));
}

TEST(TextCodec, Utf8HoldsEverything)
{
    const QString text = QStringLiteral("µm\U0001F600圧力\r\n");
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8Bom}) {
        TextEncoding used = TextEncoding::Cp932;
        const QByteArray bytes = encodeDataText(text, encoding, &used);
        EXPECT_EQ(used, encoding);
        EXPECT_EQ(bytes, (encoding == TextEncoding::Utf8Bom ? Bom : QByteArray()) + text.toUtf8());
        EXPECT_EQ(decodeDataText(bytes).text, text);
        EXPECT_EQ(decodeDataText(bytes).encoding, encoding);
    }
}

// Bytes valid in neither encoding read as U+FFFD, one each, and swallow nothing around them.
TEST(TextCodec, InvalidBytesBecomeReplacementCharacters)
{
    const QChar fffd(0xFFFD);
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\x88\xB3\x80", QStringLiteral("圧") + fffd},
        {"\x88\xB3\xFD\xFE\xFF", QStringLiteral("圧") + fffd + fffd + fffd},
        // A lead byte at a line's end must not take the next line's first byte.
        {"\x88\xB3\x88\r\nab", QStringLiteral("圧") + fffd + QStringLiteral("\r\nab")},
        {"\x88\r\x88\xB3", fffd + QStringLiteral("\r圧")},
        {"\x88,\x97\xCD", fffd + QStringLiteral(",力")},
        // A lead byte at the end of the file is not dropped.
        {"\x88\xB3\x97", QStringLiteral("圧") + fffd},
        {"ab\x81", QStringLiteral("ab") + fffd},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = decodeDataText(c.bytes);
        EXPECT_EQ(decoded.encoding, TextEncoding::Cp932) << hex(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << hex(c.bytes);
    }
    // Broken UTF-8 after a byte order mark.
    const QString truncated = decodeDataText(Bom + QByteArray("a\xE5\x9C")).text;
    ASSERT_GE(truncated.size(), 2);
    EXPECT_EQ(truncated.front(), u'a');
    EXPECT_EQ(truncated.count(fffd), truncated.size() - 1);
    EXPECT_EQ(decodeDataText(Bom + QByteArray("\xC0\x80z")).text.back(), u'z');

    // A pair of a lead and a trail byte that maps to nothing is one lost character, never a control code.
    const QString unmapped = decodeDataText(QByteArray("\x85\x40z")).text;
    EXPECT_FALSE(unmapped.contains(QChar(0x1A)));
    EXPECT_TRUE(unmapped.contains(fffd));
    EXPECT_TRUE(unmapped.endsWith(u'z'));
}

TEST(TextCodec, LostCharactersAreWrittenAsQuestionMarks)
{
    GroupTable table;
    const QByteArray bytes(" 1 \r\n\r\n\x88\xB3\x80,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n");
    ASSERT_TRUE(readDataBytes(bytes, table, Notify()).ok());
    EXPECT_EQ(table.UnitGroup(1).GroupName, QStringLiteral("圧") + QChar(0xFFFD));
    EXPECT_EQ(table.encoding, TextEncoding::Cp932);
    EXPECT_EQ(dataFileBytes(table), QByteArray(" 1 \r\n\r\n\x88\xB3?,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n"));
    EXPECT_FALSE(fitsCodePage932(QString(QChar(0xFFFD))));
}

// Non-ASCII bytes that are all valid UTF-8 mean UTF-8; one invalid sequence means code page 932.
TEST(TextCodec, DecidesTheEncoding)
{
    EXPECT_EQ(decodeDataText(QByteArray("abc")).encoding, TextEncoding::Cp932);
    EXPECT_EQ(decodeDataText(QByteArray()).encoding, TextEncoding::Cp932);
    EXPECT_EQ(decodeDataText(QByteArray("\xE5\x9C\xA7")).encoding, TextEncoding::Utf8);
    EXPECT_EQ(decodeDataText(QByteArray("\xE5\x9C\xA7\x88\xB3")).encoding, TextEncoding::Cp932);
    EXPECT_EQ(decodeDataText(Bom).encoding, TextEncoding::Utf8Bom);
    EXPECT_TRUE(decodeDataText(Bom).text.isEmpty());
}

} // namespace
} // namespace pelvarin
