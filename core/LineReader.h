#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pelvarin {

// Hands out the lines of a decoded data file one at a time. A line ends at CR LF, a lone CR or a
// lone LF; a final line without a line end is still a line. The text is held by reference and must
// outlive the reader.
class LineReader
{
public:
    explicit LineReader(const QString& text)
        : m_text(text)
    {}

    // The next line without its line end, or nothing at the end of the text.
    std::optional<QStringView> next();
    // 1-based number of the line that next() returned last (0 before the first call).
    int lineNumber() const { return m_lineNumber; }
    bool atEnd() const { return m_pos >= m_text.size(); }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
    int m_lineNumber = 0;
    // Where the next CR and the next LF are (the text's size when there is none), each found once: a file
    // of lone LFs must not make every line search the rest of the text for a CR.
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
};

} // namespace pelvarin
