#include "core/text/TextCodec.h"
#include "core/format/CommonFunction.h"
#include "core/format/CountedPart.h"
#include "core/format/TextFile.h"
#include "core/model/ErrorCheckFunction.h"
#include "core/model/NumberText.h"

#include "tests/core/QtPrint.h"
#include "tests/support/TestFiles.h"

using pelvarin::test::fileBytes;

#include <QBuffer>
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
        EXPECT_EQ(table.origin().encoding, c.encoding) << c.why;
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
        EXPECT_EQ(table.origin().encoding, TextEncoding::Cp932) << hex(name);
    }
    // The control codes come through as themselves.
    EXPECT_EQ(decodeText(QByteArray("\x88\xB3\x1A\x1C\x7F"), TextEncoding::Cp932), QStringLiteral("圧\x1A\x1C\x7F"));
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
        QByteArray encoded;
        EXPECT_TRUE(encodeText(text, TextEncoding::Cp932, encoded)) << int(c.character);
        EXPECT_EQ(hex(encoded), hex(c.standard)) << int(c.character);
        EXPECT_EQ(hex(fileBytes(text, TextEncoding::Cp932)), hex(c.standard)) << int(c.character);
        EXPECT_EQ(decideEncoding(c.standard), TextEncoding::Cp932) << int(c.character);
        EXPECT_EQ(decodeText(c.standard, TextEncoding::Cp932), text) << int(c.character);
        EXPECT_EQ(decodeText(c.other, TextEncoding::Cp932), text) << int(c.character);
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
        ASSERT_EQ(table.origin().encoding, TextEncoding::Cp932);
        table.UnitGroup(1).Input_UnitName(2, StoredName(name));
        EXPECT_FALSE(fitsCodePage932(name)) << name.toStdString();

        const QByteArray bytes = dataFileBytes(table);
        EXPECT_EQ(bytes,
                  Bom + (QStringLiteral(" 1 \r\n\r\n圧力,2,kPa,") + name + QStringLiteral("\r\n1,1000\r\n0.001,1\r\n"))
                            .toUtf8());

        GroupTable again;
        ASSERT_TRUE(readDataBytes(bytes, again, Notify()).ok());
        EXPECT_EQ(again.UnitGroup(1).Get_UnitName(2), name);
        EXPECT_EQ(again.origin().encoding, TextEncoding::Utf8Bom);
    }
    EXPECT_TRUE(fitsCodePage932(QStringLiteral("圧力kPa")));
}

// A save encodes one group at a time, twice over (to choose the encoding, then to write); the bytes are
// those of the whole text encoded at once, in each way the choice can go: kept, a character code page 932
// lacks, and a UTF-8 table whose remaining bytes would be read as code page 932, which keeps UTF-8 only
// when they read back the same.
TEST(TextCodec, GroupByGroupGivesTheBytesOfTheWholeText)
{
    const QByteArray group2 = "\r\n\xC3\xA9\xC3\xA9\xC3\xA9,2,a,b\r\n1,1\r\n1,1\r\n";
    const QByteArray rest = ",2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n";
    const struct
    {
        const char* why;
        QByteArray bytes;
        int removed;       // group removed before the save, 0 for none
        QString groupName; // given to group 1, empty for none
        QByteArray written;
    } cases[] = {
        {"code page 932 kept", WorkedExampleCp932, 0, {}, WorkedExampleCp932},
        {"a character code page 932 lacks", WorkedExampleCp932, 0, QStringLiteral("µm"),
         Bom + " 1 \r\n\r\n\xC2\xB5m" + rest},
        {"UTF-8 kept", WorkedExampleUtf8, 0, {}, WorkedExampleUtf8},
        {"UTF-8 edited to ASCII", WorkedExampleUtf8, 0, QStringLiteral("pressure"), " 1 \r\n\r\npressure" + rest},
        {"kept bytes that code page 932 does not decode either",
         " 2 \r\n\r\nx\xFF\xFE,2,a,b\r\n1,1\r\n1,1\r\n" + group2,
         2,
         {},
         " 1 \r\n\r\nx\xFF\xFE,2,a,b\r\n1,1\r\n1,1\r\n"},
        {"kept bytes that code page 932 reads as a character",
         " 2 \r\n\r\nx\x82\xA0,2,a,b\r\n1,1\r\n1,1\r\n" + group2,
         2,
         {},
         Bom + " 1 \r\n\r\nx\x82\xA0,2,a,b\r\n1,1\r\n1,1\r\n"},
    };
    for (const auto& c : cases) {
        GroupTable table;
        ASSERT_TRUE(readDataBytes(c.bytes, table, Notify()).ok()) << c.why;
        if (c.removed)
            table.remove(c.removed);
        if (!c.groupName.isEmpty())
            table.UnitGroup(1).GroupName = StoredName(c.groupName);
        const QByteArray bytes = dataFileBytes(table);
        EXPECT_EQ(hex(bytes), hex(c.written)) << c.why;
        GroupTable again;
        ASSERT_TRUE(readDataBytes(bytes, again, Notify()).ok()) << c.why;
        ASSERT_EQ(again.UnitGroupNumber(), table.UnitGroupNumber()) << c.why;
        for (int k = 1; k <= table.UnitGroupNumber(); ++k)
            EXPECT_EQ(again.UnitGroup(k).EditForWriteOnFile(), table.UnitGroup(k).EditForWriteOnFile()) << c.why;
    }
}

TEST(TextCodec, Utf8HoldsEverything)
{
    const QString text = QStringLiteral("µm\U0001F600圧力\r\n");
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8Bom}) {
        const QByteArray mark = encoding == TextEncoding::Utf8Bom ? Bom : QByteArray();
        const QByteArray bytes = fileBytes(text, encoding);
        EXPECT_EQ(bytes, mark + text.toUtf8());
        EXPECT_EQ(decideEncoding(bytes), encoding);
        EXPECT_EQ(decodeText(bytes.sliced(mark.size()), encoding), text);
    }
}

QString escapes(std::initializer_list<unsigned char> bytes)
{
    QString text;
    for (unsigned char b : bytes)
        text += QChar(char16_t(0xDC00 + b));
    return text;
}

// UTF-8 read losslessly: the bytes of a sequence that breaks off, and bytes that start none, are kept one
// escape each, and everything is written back as it was.
TEST(TextCodec, Utf8KeepsEveryByte)
{
    const struct
    {
        const char* why;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"valid", "a\xC3\xA9\xE5\x9C\xA7\xF0\x9F\x98\x80", QStringLiteral("aé圧😀")},
        {"the largest code point", "\xF4\x8F\xBF\xBF", QString::fromUcs4(U"\U0010FFFF")},
        {"a pair whose low half looks like an escape", "\xF0\x90\x82\x80", QString::fromUcs4(U"\U00010080")},
        {"U+FEFF inside the text is text", "a\xEF\xBB\xBF", QStringLiteral("a\uFEFF")},
        {"a lone continuation byte", "a\x80z", u'a' + escapes({0x80}) + u'z'},
        {"bytes that start nothing", "\xC0\xC1\xF5\xFF", escapes({0xC0, 0xC1, 0xF5, 0xFF})},
        {"overlong slash", "\xC0\xAF", escapes({0xC0, 0xAF})},
        {"overlong three bytes", "\xE0\x80\xAF", escapes({0xE0, 0x80, 0xAF})},
        {"an encoded surrogate", "\xED\xA0\x80", escapes({0xED, 0xA0, 0x80})},
        {"an encoded escape is not an escape", "\xED\xB2\x80", escapes({0xED, 0xB2, 0x80})},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", escapes({0xF4, 0x90, 0x80, 0x80})},
        {"cut short by a line end", "\xE3\x81\r\n", escapes({0xE3, 0x81}) + QStringLiteral("\r\n")},
        {"cut short by the end", "a\xE5\x9C", u'a' + escapes({0xE5, 0x9C})},
        {"cut short by the next sequence", "\xE3\xE3\x81\x82", escapes({0xE3}) + QStringLiteral("あ")},
        {"code page 932 bytes", "\x88\xB3\x97\xCD", escapes({0x88, 0xB3, 0x97, 0xCD})},
    };
    for (const auto& c : cases) {
        const QString text = decodeText(c.bytes, TextEncoding::Utf8);
        EXPECT_EQ(text, c.text) << c.why;
        QByteArray back;
        ASSERT_TRUE(encodeText(text, TextEncoding::Utf8, back)) << c.why;
        EXPECT_EQ(hex(back), hex(c.bytes)) << c.why;
    }
    // A lone surrogate that no byte became (only typed text could hold one) is written as U+FFFD.
    QByteArray lone;
    encodeText(QString(QChar(char16_t(0xDC41))) + QChar(char16_t(0xD800)), TextEncoding::Utf8, lone);
    EXPECT_EQ(lone, QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD"));
}

// The encoding of a file: the byte order mark, else a majority of valid UTF-8 sequences among the non-ASCII
// bytes, else code page 932. Fed whole and fed one byte at a time, the tally decides the same.
TEST(TextCodec, DecidesTheEncoding)
{
    const struct
    {
        const char* why;
        QByteArray bytes;
        TextEncoding encoding;
    } cases[] = {
        {"empty", "", TextEncoding::Cp932},
        {"ASCII", "abc", TextEncoding::Cp932},
        {"a byte order mark alone", Bom, TextEncoding::Utf8Bom},
        {"a byte order mark before UTF-8", Bom + WorkedExampleUtf8, TextEncoding::Utf8Bom},
        {"a byte order mark before code page 932", Bom + WorkedExampleCp932, TextEncoding::Utf8Bom},
        {"UTF-8", WorkedExampleUtf8, TextEncoding::Utf8},
        {"UTF-8 with one stray byte", "\xE5\x9C\xA7\xE5\x8A\x9B\xFF", TextEncoding::Utf8},
        {"UTF-8 with a stray byte on the empty line", " 1 \r\n\x81\r\n\xE5\x9C\xA7\xE5\x8A\x9B,2,kPa,Pa\r\n",
         TextEncoding::Utf8},
        {"as many invalid as valid", "\xE5\x9C\xA7\x88", TextEncoding::Cp932},
        {"code page 932", WorkedExampleCp932, TextEncoding::Cp932},
        // ﾃ (0xC3) before 、 (0x81 0x41) reads as the valid UTF-8 pair C3 81; the rest is invalid.
        {"code page 932 with an accidental UTF-8 pair", "\xC3\x81\x41\x88\xB3\x97\xCD", TextEncoding::Cp932},
        {"half of a byte order mark", "\xEF\xBB", TextEncoding::Cp932},
        {"a byte order mark broken off",
         "\xEF\xBB"
         "a\xE5\x9C\xA7",
         TextEncoding::Cp932},
        {"half-width katakana", "\xB7\xDB\xD2\xB0\xC4\xD9", TextEncoding::Cp932},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decideEncoding(c.bytes), c.encoding) << c.why;
        EncodingTally tally;
        for (char b : c.bytes)
            tally.add(QByteArrayView(&b, 1));
        EXPECT_EQ(tally.encoding(), c.encoding) << c.why << " (byte by byte)";
        EXPECT_EQ(tally.settled(), c.encoding == TextEncoding::Utf8Bom) << c.why;
    }
    // The reader takes a byte order mark as no part of the text.
    QBuffer onlyMark;
    onlyMark.setData(Bom);
    onlyMark.open(QIODevice::ReadOnly);
    TextFile file;
    ASSERT_EQ(file.open(onlyMark).status, TextFile::Opened);
    EXPECT_EQ(file.encoding(), TextEncoding::Utf8Bom);
    EXPECT_FALSE(file.lines().next());
}

// The encoding is decided from the counted part alone: the count line, and per counted group its empty
// line, header and factor lines, up to the line where the reader stops. Group 1 below is code page 932 (圧力),
// group 2 is named in UTF-8 with more non-ASCII bytes, so the answer tells where the part ended. The data
// file's reader stops at a bad group; the import's reads on from the next line.
TEST(TextCodec, TheCountedPartAloneDecidesTheEncoding)
{
    const QByteArray utf8Group = "\r\n" + QStringLiteral("マイクロメートル系").toUtf8() + ",2,a,b\r\n1,2\r\n0.5,1\r\n";
    const auto twoGroups = [&](const QByteArray& factorLine) {
        return " 2 \r\n\r\n\x88\xB3\x97\xCD,2,kPa,Pa\r\n" + factorLine + "\r\n1,1\r\n" + utf8Group;
    };
    const QByteArray utf8Note = test::crlfLines({QStringLiteral("メモ").repeated(10)});
    using Rule = CountedPartScan::CountRule;
    const struct
    {
        const char* why;
        QByteArray bytes;
        Rule rule;
        TextEncoding encoding;
    } cases[] = {
        {"a UTF-8 note after code page 932 groups", WorkedExampleCp932 + utf8Note, Rule::Nearest, TextEncoding::Cp932},
        {"a code page 932 note after UTF-8 groups", WorkedExampleUtf8 + test::crlfLines({"注記注記注記"}, true),
         Rule::Nearest, TextEncoding::Utf8},
        {"a count below the groups", " 1 \r\n" + twoGroups("1,1000").mid(5), Rule::Nearest, TextEncoding::Cp932},
        {"factors of every good form", twoGroups("0.621371192237334,1E-07"), Rule::Nearest, TextEncoding::Utf8},
        {"long plain factors", twoGroups("123456789012345678,0.000000000000000000001"), Rule::Nearest,
         TextEncoding::Utf8},
        {"factors with blanks and signs", twoGroups(" +1.5 ,-2"), Rule::Nearest, TextEncoding::Utf8},
        {"a factor that is no number", twoGroups("1,1.2.3"), Rule::Nearest, TextEncoding::Cp932},
        {"a factor of 0", twoGroups("0.000,1"), Rule::Nearest, TextEncoding::Cp932},
        {"a factor line one field short", twoGroups("1"), Rule::Nearest, TextEncoding::Cp932},
        {"a point alone", twoGroups("1,."), Rule::Nearest, TextEncoding::Cp932},
        {"a bad header", " 2 \r\n\r\ng,1,a\r\n" + utf8Group, Rule::Nearest, TextEncoding::Cp932},
        {"the import reads on after a bad header", " 2 \r\n\r\ng,1,a\r\n" + utf8Group, Rule::WholePart,
         TextEncoding::Utf8},
        {"the file ends early", " 3 \r\n" + twoGroups("1,2").mid(5), Rule::Nearest, TextEncoding::Utf8},
        {"a count that is no count", "x\r\n" + utf8Group, Rule::Nearest, TextEncoding::Cp932},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QBuffer device;
        device.setData(c.bytes);
        device.open(QIODevice::ReadOnly);
        TextFile file(c.rule);
        ASSERT_EQ(file.open(device).status, TextFile::Opened);
        EXPECT_EQ(file.encoding(), c.encoding);
        // The part found byte by byte is the part found at once: lines and fields cut across blocks alike.
        CountedPartScan whole(c.rule);
        CountedPartScan byByte(c.rule);
        qsizetype counted = 0;
        for (const char b : c.bytes)
            counted += byByte.add(QByteArrayView(&b, 1));
        EXPECT_EQ(counted, whole.add(c.bytes));
    }
}

// A file whose bytes do not all decode loads, shows each such byte as U+FFFD, and is written back byte for
// byte, in the encoding it was read in.
TEST(TextCodec, UndecodableBytesAreWrittenBackAsThemselves)
{
    const struct
    {
        const char* why;
        QByteArray bytes;
        TextEncoding encoding;
        QString shownName;
    } cases[] = {
        {"code page 932 with 0x80 and 0xA0", " 1 \r\n\r\n\x88\xB3\xA0\x80,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n",
         TextEncoding::Cp932, QStringLiteral("圧\uFFFD\u0080")},
        {"code page 932 with a lead byte cut short", " 1 \r\n\r\n\x88\xB3\x97,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n",
         TextEncoding::Cp932, QStringLiteral("圧\uFFFD")},
        {"UTF-8 with a stray byte", " 1 \r\n\r\n\xE5\x9C\xA7\xE5\x8A\x9B\xFF,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n",
         TextEncoding::Utf8, QStringLiteral("圧力\uFFFD")},
        {"a byte order mark before code page 932", Bom + WorkedExampleCp932, TextEncoding::Utf8Bom,
         QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")},
    };
    for (const auto& c : cases) {
        GroupTable table;
        EXPECT_EQ(hex(loadAndWriteBack(c.bytes, table)), hex(c.bytes)) << c.why;
        EXPECT_EQ(table.origin().encoding, c.encoding) << c.why;
        EXPECT_EQ(displayText(table.UnitGroup(1).GroupName), c.shownName) << c.why;
    }
}

// What the user sees of a text: escapes, and any other surrogate that is not half of a pair, are U+FFFD.
TEST(TextCodec, DisplayShowsEscapesAsReplacementCharacters)
{
    const QChar fffd(0xFFFD);
    EXPECT_EQ(displayText(QStringLiteral("圧力")), QStringLiteral("圧力"));
    EXPECT_EQ(displayText(u'a' + escapes({0x88, 0xFF}) + u'z'), u'a' + QString(2, fffd) + u'z');
    const QString beyondBmp = QString::fromUcs4(U"\U00010080\U0001F600");
    EXPECT_EQ(displayText(beyondBmp), beyondBmp);
    EXPECT_FALSE(holdsEscapes(beyondBmp));
    EXPECT_EQ(displayText(QString(QChar(char16_t(0xD800))) + u'a'), fffd + QStringLiteral("a"));
    EXPECT_TRUE(holdsEscapes(escapes({0x80})));
}

// An escape counts as one character, as it shows as one: a name of 14 with escapes is a good group name.
TEST(TextCodec, EscapesCountAsCharactersInTheRules)
{
    const QString fourteen =
        QStringLiteral("圧力") + escapes({0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D}) + QStringLiteral("abcdef");
    ASSERT_EQ(characterCount(fourteen), 14);
    EXPECT_TRUE(GroupNameCheck(fourteen));
    EXPECT_FALSE(GroupNameCheck(fourteen + escapes({0x80})));
    EXPECT_TRUE(UnitNameCheck(escapes({0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87})));
    EXPECT_FALSE(UnitNameCheck(escapes({0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88})));
}

} // namespace
} // namespace pelvarin
