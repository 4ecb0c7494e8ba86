// Opening and closing without an edit loses nothing: a data file, an import and an export come back byte
// for byte, whatever bytes in them do not decode, in the encoding they were read in. Real files on disk,
// through the loader, the writer, the import reader and the export writer. Nothing here needs a second
// process, so these rows run on every platform the code page layer has a back end for.
#include "core/format/CommonFunction.h"
#include "core/format/ExportFile.h"
#include "core/format/ImportFile.h"
#include "core/text/TextCodec.h"
#include "tests/support/ImportedFile.h"
#include "tests/support/TestFiles.h"

#include <QStringList>

#include <cctype>
#include <vector>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

// A data file as the writer writes it: count line, then per group an empty line, header and factor lines.
QByteArray dataFile(const QList<QByteArray>& headers)
{
    QByteArray bytes = " " + QByteArray::number(headers.size()) + " \r\n";
    for (const QByteArray& header : headers)
        bytes += "\r\n" + header + "\r\n1,1000\r\n0.001,1\r\n";
    return bytes;
}

struct LosslessCase
{
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    QString shownGroup;   // the first group's name as the windows show it
    QByteArray written{}; // what the writer makes of it, when it normalises something
};

void PrintTo(const LosslessCase& c, std::ostream* os)
{
    *os << c.name;
}

const LosslessCase Cases[] = {
    {"UTF-8 with one stray byte in a name", dataFile({"\xE5\x9C\xA7\xE5\x8A\x9B\xFF,2,kPa,Pa"}), TextEncoding::Utf8,
     QStringLiteral("圧力\uFFFD")},
    {"UTF-8 with a stray byte on the empty line",
     " 1 \r\n\x81\r\n\xE5\x9C\xA7\xE5\x8A\x9B,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n", TextEncoding::Utf8,
     QStringLiteral("圧力"), dataFile({"\xE5\x9C\xA7\xE5\x8A\x9B,2,kPa,Pa"})},
    {"UTF-8 cut short at a comma", dataFile({"\xE5\x9C\xA7\xE5\x8A,2,kPa,Pa", "\xE8\xB3\xAA\xE9\x87\x8F,2,kg,g"}),
     TextEncoding::Utf8, QStringLiteral("圧\uFFFD\uFFFD")},
    {"a byte order mark before code page 932", Bom + dataFile({"\x88\xB3\x97\xCD,2,kPa,Pa"}), TextEncoding::Utf8Bom,
     QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")},
    {"code page 932 with 0xA0 and 0xFD..0xFF", dataFile({"\x88\xB3\xA0\xFD\xFE\xFF,2,kPa,Pa"}), TextEncoding::Cp932,
     QStringLiteral("圧\uFFFD\uFFFD\uFFFD\uFFFD")},
    {"code page 932 with a lead byte cut short", dataFile({"\x88\xB3\x97,2,kPa\x88,Pa"}), TextEncoding::Cp932,
     QStringLiteral("圧\uFFFD")},
    {"code page 932 with an unassigned pair", dataFile({"\x88\xB3\x85\x40,2,kPa,Pa"}), TextEncoding::Cp932,
     QStringLiteral("圧\uFFFD@")},
    {"code page 932 with control codes and 0x80", dataFile({"\x88\xB3\x1A\x1C\x7F\x80,2,kPa,Pa"}), TextEncoding::Cp932,
     QStringLiteral("圧\u001A\u001C\u007F\u0080")},
    {"code page 932 with an accidental UTF-8 pair", dataFile({"\xC3\x81\x41\x88\xB3\x97\xCD,2,kPa,Pa"}),
     TextEncoding::Cp932, QStringLiteral("ﾃ、圧力")},
    // Saved without the field that made it UTF-8, it would read as code page 932 (0xED 0x40 is 纊) next time.
    {"UTF-8 only by an ignored field", " 1 \r\n\r\ng\xED\x40,2,a,b,\xE5\x9C\xA7\xE5\x8A\x9B\r\n1,1000\r\n0.001,1\r\n",
     TextEncoding::Utf8, QStringLiteral("g\uFFFD@"), Bom + dataFile({"g\xED\x40,2,a,b"})},
    {"code page 932 holding a character twice", dataFile({"\x87\x90\x81\xE0,2,kPa,Pa"}), TextEncoding::Cp932,
     QStringLiteral("≒≒"), dataFile({"\x81\xE0\x81\xE0,2,kPa,Pa"})},
    // 0xEE 0xED is no character, so 0xED 0x78 (喆) is read afresh. Windows prefers 喆's other code, 0xFA 0x95,
    // and 0xEE 0xFA is a character (￤): written so, the name would read back otherwise.
    {"an undecodable lead byte before a character held twice", dataFile({"g,2,a\xEE\xED\x78,b"}), TextEncoding::Cp932,
     QStringLiteral("g")},
};

class LosslessText : public TempDirTest, public ::testing::WithParamInterface<LosslessCase>
{
};

TEST_P(LosslessText, DataFileComesBackByteForByte)
{
    const LosslessCase& c = GetParam();
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    writeBytes(file, c.bytes);

    GroupTable table;
    ASSERT_TRUE(UnitDataLoad(table, file, Notify()).ok());
    EXPECT_EQ(table.origin().encoding, c.encoding);
    EXPECT_EQ(displayText(table.UnitGroup(1).GroupName), c.shownGroup);
    ASSERT_TRUE(UnitDataSave(table, file).ok);
    const QByteArray expected = c.written.isEmpty() ? c.bytes : c.written;
    EXPECT_EQ(hex(readBytes(file)), hex(expected));

    // Loaded and saved again, nothing moves.
    GroupTable again;
    ASSERT_TRUE(UnitDataLoad(again, file, Notify()).ok());
    ASSERT_TRUE(UnitDataSave(again, file).ok);
    EXPECT_EQ(hex(readBytes(file)), hex(expected));
}

QStringList namesOf(const GroupTable& table)
{
    QStringList names;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& group = table.UnitGroup(k);
        names << group.GroupName.stored();
        for (int u = 1; u <= group.UnitNumber; ++u)
            names << group.Get_UnitName(u).stored();
    }
    return names;
}

// Imported groups keep their bytes. Exported again, they are the file that was imported where the export
// writes that file's encoding (code page 932); in every case they import again as the same names. Saved
// with the table, the data file holds them as they were.
TEST_P(LosslessText, ImportAndExportKeepEveryByte)
{
    const LosslessCase& c = GetParam();
    const QString imported = path(QStringLiteral("imported.dat"));
    const QString exported = path(QStringLiteral("exported.dat"));
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    writeBytes(imported, c.bytes);

    const ImportedFile read = readImportFile(imported, Notify());
    ASSERT_EQ(read.status, ImportRead::Read);
    GroupTable table;
    table.origin().encoding = c.encoding;
    for (const auto& group : read.groups) {
        ASSERT_TRUE(group);
        table.append(*group);
    }
    std::vector<int> all;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        all.push_back(k);

    ASSERT_TRUE(writeExportFile(table, all, exported).ok);
    if (c.encoding == TextEncoding::Cp932) {
        EXPECT_EQ(hex(readBytes(exported)), hex(c.written.isEmpty() ? c.bytes : c.written));
    }
    const ImportedFile again = readImportFile(exported, Notify());
    ASSERT_EQ(again.status, ImportRead::Read);
    GroupTable reimported;
    for (const auto& group : again.groups) {
        ASSERT_TRUE(group);
        reimported.append(*group);
    }
    EXPECT_EQ(namesOf(reimported), namesOf(table));

    ASSERT_TRUE(UnitDataSave(table, file).ok);
    EXPECT_EQ(hex(readBytes(file)), hex(c.written.isEmpty() ? c.bytes : c.written));
}

INSTANTIATE_TEST_SUITE_P(Files, LosslessText, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<LosslessCase>& test) {
                             std::string name;
                             for (const char* p = test.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
