// Hostile data files, each loaded in a process of its own: the outcome the loader documents (a bad
// file is the read-error outcome with the line where reading stopped; a file that loads is loaded and
// written back without loss), and the time and peak memory it took, printed for the record.
#include "tests/support/ChildProcess.h"

#include "core/format/CommonFunction.h"
#include "core/format/ImportFile.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

constexpr qsizetype HundredMiB = 100 * 1024 * 1024;
const QByteArray CrLf("\r\n");

QByteArray cp932(const QString& text)
{
    return fileBytes(text, TextEncoding::Cp932);
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// " 1 ", the empty line, header, factors: one good group of two units around the given pieces.
QByteArray oneGroup(const QByteArray& skipped, const QByteArray& header, const QByteArray& row1,
                    const QByteArray& row2 = "0.5,1")
{
    return " 1 \r\n" + skipped + CrLf + header + CrLf + row1 + CrLf + row2 + CrLf;
}

QByteArray repeated(const QByteArray& piece, qsizetype totalBytes)
{
    QByteArray bytes;
    bytes.reserve(totalBytes);
    while (bytes.size() + piece.size() <= totalBytes)
        bytes += piece;
    return bytes;
}

QByteArray namesFile(const QString& groupName, const QString& unitName, bool inCp932)
{
    const QString text = QStringLiteral(" 1 \r\n\r\n") + groupName + QStringLiteral(",2,") + unitName + u',' +
                         unitName + QStringLiteral("\r\n1,2\r\n0.5,1\r\n");
    return inCp932 ? cp932(text) : utf8(text);
}

struct HostileCase
{
    const char* name;
    std::function<QByteArray()> bytes;
    LoadResult::Status status;
    int line;        // where reading stopped (Bad); 0 for a file that loads
    int messages;    // "ここでエラー3" shown
    bool writesBack; // loaded and saved again, the bytes are the same
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const HostileCase Cases[] = {
    // Very long lines: the ignored line, a name, a factor, and extra fields that the reader skips.
    {"100 MB ignored line", [] { return oneGroup(repeated("x", HundredMiB), "g,2,a,b", "1,2"); }, LoadResult::Loaded, 0,
     0, false},
    {"100 MB ignored line in code page 932",
     [] {
         return oneGroup(repeated(cp932(QStringLiteral("圧")), HundredMiB), cp932(QStringLiteral("圧力,2,kPa,Pa")),
                         "1,1000", "0.001,1");
     },
     LoadResult::Loaded, 0, 0, false},
    {"100 MB ignored line in UTF-8",
     [] {
         return oneGroup(repeated(utf8(QStringLiteral("あ")), HundredMiB), utf8(QStringLiteral("圧力,2,kPa,Pa")),
                         "1,1000", "0.001,1");
     },
     LoadResult::Loaded, 0, 0, false},
    {"100 MB group name", [] { return oneGroup({}, repeated("n", HundredMiB) + ",2,a,b", "1,2"); }, LoadResult::Bad, 3,
     0, false},
    {"100 MB factor of digits", [] { return oneGroup({}, "g,2,a,b", "1," + repeated("1", HundredMiB)); },
     LoadResult::Bad, 4, 1, false},
    {"100 MB of extra factor fields", [] { return oneGroup({}, "g,2,a,b", "1,2" + repeated(",3", HundredMiB)); },
     LoadResult::Loaded, 0, 0, false},
    {"100 MB of extra names", [] { return oneGroup({}, "g,2,a,b" + repeated(",c", HundredMiB), "1,2"); },
     LoadResult::Loaded, 0, 0, false},

    // Counts: far more groups announced than held, and beyond the 16-bit count.
    {"count 32767 with one group", [] { return " 32767 \r\n\r\ng,2,a,b\r\n1,2\r\n0.5,1\r\n"; }, LoadResult::Bad, 6, 0,
     false},
    {"count 32768", [] { return " 32768 \r\n\r\ng,2,a,b\r\n1,2\r\n0.5,1\r\n"; }, LoadResult::Bad, 1, 0, false},
    {"count -1", [] { return " -1 \r\n\r\ng,2,a,b\r\n1,2\r\n0.5,1\r\n"; }, LoadResult::Bad, 1, 0, false},
    {"count 1e300", [] { return " 1e300 \r\n\r\ng,2,a,b\r\n1,2\r\n0.5,1\r\n"; }, LoadResult::Bad, 1, 0, false},

    // NUL bytes: part of a name, the whole file, the count, a factor.
    {"NUL in names", [] { return oneGroup({}, QByteArray("g\0h,2,a\0,\0b", 11), "1,2"); }, LoadResult::Loaded, 0, 0,
     true},
    {"NUL bytes only", [] { return QByteArray(1 << 20, '\0'); }, LoadResult::Bad, 1, 0, false},
    {"NUL in the count", [] { return QByteArray(" 1\0 \r\n\r\ng,2,a,b\r\n1,2\r\n0.5,1\r\n", 29); }, LoadResult::Bad, 1,
     0, false},
    {"NUL as a factor", [] { return oneGroup({}, "g,2,a,b", QByteArray("1,\0", 3)); }, LoadResult::Bad, 4, 1, false},

    // Invalid sequences: bytes that do not decode are kept, never eat a line end, and are written back as
    // themselves (except where the writer drops them: the skipped line, anything after the last group).
    {"code page 932 lead byte before a comma", [] { return oneGroup({}, "g\x81,2,a,b", "1,2"); }, LoadResult::Loaded, 0,
     0, true},
    {"code page 932 lead byte before the line end", [] { return oneGroup("\x81", "g,2,a\x9f,b", "1,2"); },
     LoadResult::Loaded, 0, 0, false},
    {"code page 932 lead byte at the end of the file", [] { return oneGroup({}, "g,2,a,b", "1,2") + "\xe0"; },
     LoadResult::Loaded, 0, 0, false},
    {"code page 932 unassigned pair", [] { return oneGroup({}, "g\x85\x40,2,a,b", "1,2"); }, LoadResult::Loaded, 0, 0,
     true},
    {"UTF-8 with a byte order mark and invalid sequences",
     [] { return "\xef\xbb\xbf" + oneGroup({}, "g\xff,2,a\xc3,b\xe3\x81", "1,2"); }, LoadResult::Loaded, 0, 0, true},
    {"UTF-8 truncated at the end of the file",
     [] { return oneGroup({}, utf8(QStringLiteral("あ,2,a,b")), "1,2") + "\xe3\x81"; }, LoadResult::Loaded, 0, 0,
     false},
    {"UTF-8 overlong and surrogate sequences", [] { return oneGroup({}, "g\xc0\xaf\xed\xa0\x80,2,a,b", "1,2"); },
     LoadResult::Loaded, 0, 0, false},

    // Byte order mark alone, empty file, and every kind of line end.
    {"byte order mark alone", [] { return QByteArray("\xef\xbb\xbf"); }, LoadResult::Bad, 1, 0, false},
    {"empty file", [] { return QByteArray(); }, LoadResult::Bad, 1, 0, false},
    {"CR-only line ends", [] { return QByteArray(" 1 \r\rg,2,a,b\r1,2\r0.5,1\r"); }, LoadResult::Loaded, 0, 0, false},
    {"LF-only line ends", [] { return QByteArray(" 1 \n\ng,2,a,b\n1,2\n0.5,1\n"); }, LoadResult::Loaded, 0, 0, false},
    {"mixed line ends", [] { return QByteArray(" 1 \n\r\ng,2,a,b\r1,2\r\n0.5,1"); }, LoadResult::Loaded, 0, 0, false},
    {"CR-only ends, count short by one", [] { return QByteArray(" 2 \r\rg,2,a,b\r1,2\r0.5,1\r"); }, LoadResult::Bad, 6,
     0, false},

    // Extreme factors: the largest magnitudes and subnormals load; beyond them a factor is bad.
    {"factors 1e308 and 1e-320", [] { return oneGroup({}, "g,2,a,b", "1,1E+308", "9.99988867182683E-321,1"); },
     LoadResult::Loaded, 0, 0, true},
    {"factor of the largest double's number text",
     [] { return oneGroup({}, "g,2,a,b", "1,1.79769313486232E+308", "-4.94065645841247E-324,1"); }, LoadResult::Loaded,
     0, 0, true},
    {"factor 1e309", [] { return oneGroup({}, "g,2,a,b", "1,1e309"); }, LoadResult::Bad, 4, 1, false},
    {"factor 1e-400 (rounds to 0)", [] { return oneGroup({}, "g,2,a,b", "1,1e-400"); }, LoadResult::Bad, 4, 1, false},

    // Names at the length limits (14 for a group, 8 for a unit) in every script, and one character over.
    {"limits in Latin letters",
     [] { return namesFile(QStringLiteral("abcdefghijklmn"), QStringLiteral("abcdefgh"), true); }, LoadResult::Loaded,
     0, 0, true},
    {"limits in hiragana",
     [] { return namesFile(QStringLiteral("あいうえおかきくけこさしすせ"), QStringLiteral("たちつてとなにぬ"), true); },
     LoadResult::Loaded, 0, 0, true},
    {"limits in katakana",
     [] { return namesFile(QStringLiteral("アイウエオカキクケコサシスセ"), QStringLiteral("タチツテトナニヌ"), true); },
     LoadResult::Loaded, 0, 0, true},
    {"limits in half-width katakana",
     [] { return namesFile(QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ"), QStringLiteral("ﾀﾁﾂﾃﾄﾅﾆﾇ"), true); }, LoadResult::Loaded,
     0, 0, true},
    {"limits in kanji",
     [] { return namesFile(QStringLiteral("一二三四五六七八九十百千万億"), QStringLiteral("圧力長質量温度時"), true); },
     LoadResult::Loaded, 0, 0, true},
    {"limits in full-width letters and digits",
     [] { return namesFile(QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ１２３４"), QStringLiteral("ａｂｃｄ５６７８"), true); },
     LoadResult::Loaded, 0, 0, true},
    {"limits in Greek and Cyrillic (code page 932)",
     [] { return namesFile(QStringLiteral("ΑΒΓΔΕΖΗΘИЙКЛМН"), QStringLiteral("αβγδабвг"), true); }, LoadResult::Loaded,
     0, 0, true},
    {"limits in Hangul (UTF-8)",
     [] {
         return namesFile(QStringLiteral("가나다라마바사아자차카타파하"), QStringLiteral("한글단위이름여덟"), false);
     },
     LoadResult::Loaded, 0, 0, true},
    {"limits in characters beyond the BMP (UTF-8)",
     [] { return namesFile(QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀😀😀😀"), QStringLiteral("𝑚𝑚𝑚𝑚𝑚𝑚𝑚𝑚"), false); }, LoadResult::Loaded,
     0, 0, true},
    {"limits with blanks around names",
     [] { return namesFile(QStringLiteral(" abcdefghijkl "), QStringLiteral(" abcdef "), true); }, LoadResult::Loaded,
     0, 0, true},
    {"group name one over in kanji",
     [] { return namesFile(QStringLiteral("一二三四五六七八九十百千万億兆"), QStringLiteral("a"), true); },
     LoadResult::Bad, 3, 0, false},
    {"group name one over in half-width katakana",
     [] { return namesFile(QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"), QStringLiteral("a"), true); }, LoadResult::Bad, 3, 0,
     false},
    {"group name one over beyond the BMP",
     [] { return namesFile(QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"), QStringLiteral("a"), false); }, LoadResult::Bad, 3, 0,
     false},
    {"unit name one over in hiragana",
     [] { return namesFile(QStringLiteral("g"), QStringLiteral("たちつてとなにぬね"), true); }, LoadResult::Bad, 3, 0,
     false},
    {"unit name one over in Hangul",
     [] { return namesFile(QStringLiteral("g"), QStringLiteral("한글단위이름여덟개"), false); }, LoadResult::Bad, 3, 0,
     false},
};

#ifndef RELIABILITY_LOAD_PROBE
#error "RELIABILITY_LOAD_PROBE names the probe program"
#endif

// What the probe printed for one file.
struct Probed
{
    int status = -1, line = -1, groups = -1, messages = -1, resavedOk = -2;
    double seconds = -1;
    long peakKiB = -1, startKiB = -1, heldKiB = -1;
};

// Runs the probe on file in a process of its own (an import with import = true).
Probed probe(const QString& file, const QString& resaved, bool import)
{
    // The sanitizer's quarantine would keep freed memory resident and hide what the loader itself holds.
    QStringList args = import ? QStringList{QStringLiteral("--import"), file} : QStringList{file};
    if (!import && !resaved.isEmpty())
        args << resaved;
    const ChildOutcome outcome =
        runProgram(QStringLiteral(RELIABILITY_LOAD_PROBE), args,
                   {QStringLiteral("ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:quarantine_size_mb=0")});
    Probed p;
    EXPECT_TRUE(outcome.exited) << "the reader died of signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(std::sscanf(outcome.output.c_str(), "%d %d %d %d %lf %ld %ld %d %ld", &p.status, &p.line, &p.groups,
                          &p.messages, &p.seconds, &p.peakKiB, &p.startKiB, &p.resavedOk, &p.heldKiB),
              9)
        << outcome.output;
    return p;
}

// Peak memory at most what the read leaves held (the table and the program) plus 64 MiB: a reader holds
// a block and one line's kept fields, never the file.
void expectBoundedMemory(const Probed& p)
{
#ifndef PELVARIN_SANITIZED
    // Without sanitizers the figure is the program's own; with them shadow memory and red zones add to it.
    EXPECT_LE(p.peakKiB, p.heldKiB + 64 * 1024) << "peak " << p.peakKiB << " KiB, held " << p.heldKiB << " KiB";
#else
    (void)p;
#endif
}

class HostileInputTest : public TempDirTest, public ::testing::WithParamInterface<HostileCase>
{
};

} // namespace

TEST_P(HostileInputTest, GivesTheDocumentedOutcome)
{
    const HostileCase& c = GetParam();
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    const QString resaved = path(QStringLiteral("resaved.dat"));
    qint64 size = 0;
    QByteArray small;
    {
        const QByteArray bytes = c.bytes();
        size = bytes.size();
        writeBytes(file, bytes);
        if (c.writesBack)
            small = bytes;
    }

    const Probed p = probe(file, resaved, false);
    const int status = p.status, line = p.line, messages = p.messages, resavedOk = p.resavedOk;
    const double seconds = p.seconds;
    const long peakKiB = p.peakKiB, startKiB = p.startKiB;

    EXPECT_EQ(status, int(c.status));
    EXPECT_EQ(messages, c.messages);
    if (c.status == LoadResult::Bad) {
        EXPECT_EQ(line, c.line);
    } else {
        EXPECT_EQ(resavedOk, 1) << "a loaded table could not be saved";
    }
    if (c.writesBack) {
        EXPECT_EQ(readBytes(resaved), small) << "the file changed on a load and a save";
    }
    // A bad file is never written: reading stopped, nothing was saved over it.
    if (c.status != LoadResult::Loaded) {
        EXPECT_EQ(QFileInfo(file).size(), size);
    }

    std::printf("[ hostile ] %-52s %10lld bytes  %8.3f s  peak %8.1f MiB (start %6.1f, held %8.1f)\n", c.name,
                static_cast<long long>(size), seconds, peakKiB / 1024.0, startKiB / 1024.0, p.heldKiB / 1024.0);
    expectBoundedMemory(p);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileInputTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<HostileCase>& test) {
                             std::string name;
                             for (const char* p = test.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

namespace {

// Files far larger than any data file, written as they are generated (or as holes that take no disk):
// each gets the outcome its reader documents, in bounded memory and without reading more than it must.
struct LargeCase
{
    const char* name;
    std::function<void(QFile&)> write;
    bool import;
    int status; // LoadResult::Status, or ImportRead::Status for an import
    int line;   // where a bad data file stopped
    int groups; // groups loaded, or groups an import could offer
};

void PrintTo(const LargeCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr qint64 GiB = qint64(1) << 30;

// 32767 groups of 50 units, every factor 1: about 172 MB, a table the loader accepts.
void largestTable(QFile& file)
{
    QByteArray names;
    for (int i = 1; i <= 50; ++i)
        names += ",u" + QByteArray::number(i);
    QByteArray row = "1";
    for (int j = 2; j <= 50; ++j)
        row += ",1";
    row += CrLf;
    const QByteArray rows = row.repeated(50);
    file.write(" 32767 \r\n");
    for (int k = 1; k <= 32767; ++k)
        file.write(CrLf + "g" + QByteArray::number(k) + ",50" + names + CrLf + rows);
}

const LargeCase LargeCases[] = {
    {"32767 groups of 50 units", largestTable, false, LoadResult::Loaded, 0, 32767},
    // A sparse file of 20 GiB: one line of NUL bytes, too long for a count line.
    {"20 GB data file", [](QFile& file) { file.resize(20 * GiB); }, false, LoadResult::Bad, 1, 0},
    // A wrong pick in the import's dialog: 3 GiB with a count line and then no line end at all.
    {"3 GB import",
     [](QFile& file) {
         file.write(" 1 \r\n");
         file.resize(3 * GiB);
     },
     true, ImportRead::Silent, 0, 0},
    {"3 GB import without a count line", [](QFile& file) { file.resize(3 * GiB); }, true, ImportRead::BadFormat, 0, 0},
    // 100 MB of line breaks under a count of 10^8: every group is empty and rejected, then the file ends.
    {"100 MB of line breaks in an import",
     [](QFile& file) {
         file.write(" 100000000 \r\n");
         const QByteArray breaks = QByteArray("\r\n").repeated(1 << 20);
         for (int k = 0; k < 50; ++k)
             file.write(breaks);
     },
     true, ImportRead::Silent, 0, 0},
    {"100 MB of line breaks, count as held",
     [](QFile& file) {
         file.write(" 26214400 \r\n");
         const QByteArray breaks = QByteArray("\r\n").repeated(1 << 20);
         for (int k = 0; k < 50; ++k)
             file.write(breaks);
     },
     true, ImportRead::Read, 0, 0},
};

class LargeInputTest : public TempDirTest, public ::testing::WithParamInterface<LargeCase>
{
};

} // namespace

TEST_P(LargeInputTest, GivesTheDocumentedOutcomeInBoundedMemory)
{
    const LargeCase& c = GetParam();
    const QString file = path(QStringLiteral("large.dat"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        c.write(out);
        ASSERT_TRUE(out.flush()) << out.errorString().toStdString();
    }
    const qint64 size = QFileInfo(file).size();
    // Saving is measured on its own: here only the read.
    const Probed p = probe(file, QString(), c.import);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.groups, c.groups);
    if (!c.import && c.status == LoadResult::Bad) {
        EXPECT_EQ(p.line, c.line);
    }
    std::printf("[ large ] %-40s %12lld bytes  %8.3f s  peak %8.1f MiB (held %8.1f)\n", c.name,
                static_cast<long long>(size), p.seconds, p.peakKiB / 1024.0, p.heldKiB / 1024.0);
    expectBoundedMemory(p);
}

INSTANTIATE_TEST_SUITE_P(Files, LargeInputTest, ::testing::ValuesIn(LargeCases),
                         [](const ::testing::TestParamInfo<LargeCase>& test) {
                             std::string name;
                             for (const char* p = test.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });
