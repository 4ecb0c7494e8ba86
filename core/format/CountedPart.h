#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <limits>
#include <optional>

namespace pelvarin {

// Finds, from the bytes alone and in one pass, where the part of a file in the data file's layout that its
// count line counts ends: the count line, then per group the line read past, the header line and one factor
// line per unit. The encoding is decided from those bytes only, so a note after the counted groups (in any
// encoding) never changes how the groups are decoded. Bytes suffice: line ends, commas, digits and the
// characters of a number are ASCII, never part of a multibyte character in code page 932 or UTF-8, and a
// byte outside ASCII makes a field no number whichever way it decodes.
//
// Where the data file's reader would stop early (a count line or a header's count that is no count, a factor
// that is no number or 0), the part ends with that line: the bytes up to the failing line decide. The import
// reads on after a bad group, from the line after the failing one, and so does the scan for its count rule.
// A name that fails its rules cannot be told from the bytes, so the scan reads on through that group's factor
// lines; where the file ends first, every byte is in the part.
// The most groups a data file's count line may announce: a count beyond 16 bits is no count.
inline constexpr int MaxCountedGroups = std::numeric_limits<qint16>::max();

// The count rules that the readers and the scan share, on a count already read as numeric text. The import's
// number of groups for a count of at least 1: its whole part (2.9 announces two), held far below qint64's end.
qint64 wholePartGroupCount(double count);
// A header's number of units: the nearest whole number, halves to even (the default rounding mode), where it
// lies within clsUnitGroup's limits; else nothing.
std::optional<int> unitCountOf(double count);

class CountedPartScan
{
public:
    // How the count line's number becomes a number of groups: the nearest whole number, halves to even, as
    // the data file counts (0, a negative count or one beyond 16 bits: no group); or its whole part, as the
    // import counts (below 1: no group).
    enum class CountRule { Nearest, WholePart };
    explicit CountedPartScan(CountRule rule = CountRule::Nearest);

    // Takes the next bytes of the file and returns how many of them, from the first, lie in the counted part:
    // all of them until it ends, then fewer, then none.
    qsizetype add(QByteArrayView chunk);
    bool ended() const { return m_where == Where::Ended; }

private:
    enum class Where { CountLine, SkippedLine, Header, Factors, Ended };
    bool keepsField() const;
    void endField();
    void endLine();

    CountRule m_rule;
    Where m_where = Where::CountLine;
    qint64 m_groupsLeft = 0;
    int m_units = 0;      // of the current group
    int m_factorLine = 0; // factor lines of the current group read so far
    int m_fieldIndex = 0; // in the current line
    bool m_lineFails = false;
    bool m_afterCr = false; // the last byte was a CR: an LF now only completes its line end
    bool m_fieldTooLong = false;
    QByteArray m_field;
};

} // namespace pelvarin
