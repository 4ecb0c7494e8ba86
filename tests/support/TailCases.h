#pragma once

#include "core/model/GroupTable.h"
#include "core/text/LineReader.h"
#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace pelvarin::test {

// Data files that hold more than their count line says: what lies after the counted groups (the tail) is
// no part of the table, goes back after the groups at every save, and is the check's first finding.
struct TailCase
{
    const char* name;
    QByteArray file;      // the data file as it lies on disk
    QStringList added;    // a group the editor adds before the save (header and factor lines), or none
    QByteArray saved;     // the file after the load and the save
    int fileTailLine = 0; // the tail's first line in file
    int savedTailLine = 0;
};

inline const QStringList TailLength = {"", "長さ,2,m,cm", "1,100", "0.01,1"};
inline const QStringList TailPressure = {"", "圧力,2,kPa,Pa", "1,1000", "0.001,1"};
inline const QStringList TailMass = {"質量,2,kg,g", "1,1000", "0.001,1"};

// The same lines in code page 932, as bytes written out: the cases compare the saved file with them, so they
// are not made by the encoder under test.
inline const QByteArray TailLengthBytes = "\r\n\x92\xB7\x82\xB3,2,m,cm\r\n1,100\r\n0.01,1\r\n";       // 長さ
inline const QByteArray TailPressureBytes = "\r\n\x88\xB3\x97\xCD,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n"; // 圧力
inline const QByteArray TailMassBytes = "\x8E\xBF\x97\xCA,2,kg,g\r\n1,1000\r\n0.001,1\r\n";           // 質量

inline std::vector<TailCase> tailCases()
{
    const QByteArray wholeGroup = " 1 \r\n" + TailLengthBytes + TailPressureBytes;
    const QByteArray halfGroup = " 1 \r\n" + TailLengthBytes + "\r\n\x88\xB3\x97\xCD,2,kPa,Pa\r\n1,1000\r\n";
    // メモ: 圧力はまだ
    const QByteArray note =
        " 1 \r\n" + TailLengthBytes + "\x83\x81\x83\x82: \x88\xB3\x97\xCD\x82\xCD\x82\xDC\x82\xBE\r\n";
    const QByteArray memo = "\r\n\x83\x81\x83\x82\r\n"; // メモ
    const QStringList utf8Length = {" 1 ", "", "長さ,3,メートル,センチ,ミリ", "1,100,1000", "0.01,1,10", "0.001,0.1,1"};
    const QStringList micro = {"微小,2,µm,nm", "1,1000", "0.001,1"};
    // Notes another program appended: more non-ASCII bytes than the groups hold, in the other encoding.
    const QByteArray cp932File = crlfLines(QStringList{" 1 "} + TailLength, true);
    const QByteArray utf8Note = crlfLines({QStringLiteral("メモ").repeated(10)});
    return {
        {"a surplus whole group", wholeGroup, {}, wholeGroup, 6, 6},
        {"a surplus half group", halfGroup, {}, halfGroup, 6, 6},
        // The note ends the file without a line end, and stays so.
        {"a note line", note.chopped(2), {}, note.chopped(2), 6, 6},
        {"a tail after a group the editor added", wholeGroup, TailMass,
         " 2 \r\n" + TailLengthBytes + "\r\n" + TailMassBytes + TailPressureBytes, 6, 10},
        {"a UTF-8 file with a code page 932 tail",
         crlfLines(utf8Length) + memo,
         {},
         crlfLines(utf8Length) + memo,
         7,
         7},
        // Code page 932 cannot hold the added name: the whole file, tail included, becomes UTF-8 with a byte
        // order mark, the tail as the same text.
        {"a name code page 932 lacks writes the tail as text", wholeGroup, micro,
         QByteArray("\xEF\xBB\xBF") +
             crlfLines(QStringList{" 2 "} + TailLength + QStringList{""} + micro + TailPressure),
         6, 10},
        // The tail never decides how the groups are read, nor how they are written.
        {"a code page 932 file with a long UTF-8 note", cp932File + utf8Note, {}, cp932File + utf8Note, 6, 6},
        {"a UTF-8 file with a long code page 932 note",
         crlfLines(utf8Length) + crlfLines({"注記注記注記"}, true),
         {},
         crlfLines(utf8Length) + crlfLines({"注記注記注記"}, true),
         7,
         7},
        // The file becomes UTF-8; the note is no code page 932 text and stays as it is.
        {"a tail in another encoding stays as it is when the file's changes", cp932File + utf8Note, micro,
         QByteArray("\xEF\xBB\xBF") + crlfLines(QStringList{" 2 "} + TailLength + QStringList{""} + micro) + utf8Note,
         6, 10},
    };
}

inline void PrintTo(const TailCase& c, std::ostream* os)
{
    *os << c.name;
}

// Appends the group written as lines, read by the data file's own group reader.
inline void addGroup(GroupTable& table, const QStringList& lines)
{
    LineReader reader(QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
    clsUnitGroup group;
    ASSERT_EQ(group.DataGetFromFile(reader, {}), GroupReadResult::Good) << lines.join(u'|').toStdString();
    table.append(group);
}

// What the check says of a file whose tail begins at line.
inline QString tailFinding(int line)
{
    return QStringLiteral("データファイルの %1 行目から後ろは、1 行目の単位グループ数を超えるため読まれていません。")
        .arg(line);
}

} // namespace pelvarin::test
