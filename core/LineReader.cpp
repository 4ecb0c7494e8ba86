/*
 * Cuts the text into lines by moving m_pos past each line end, searching for a CR or LF again only
 * once m_pos has passed the last one found.
 */
#include "LineReader.h"

#include <algorithm>

namespace pelvarin {

std::optional<QStringView> LineReader::next()
{
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return std::nullopt;
    const auto nextOf = [this, size](QChar c) {
        const qsizetype found = m_text.indexOf(c, m_pos);
        return found < 0 ? size : found;
    };
    if (m_nextCr < m_pos)
        m_nextCr = nextOf(u'\r');
    if (m_nextLf < m_pos)
        m_nextLf = nextOf(u'\n');

    qsizetype end = std::min(m_nextCr, m_nextLf);
    const QStringView line(m_text.constData() + m_pos, end - m_pos);
    if (end < size) {
        // CR LF, a lone CR or a lone LF ends the line.
        if (end == m_nextCr && m_nextLf == end + 1)
            ++end;
        ++end;
    }
    // With "a\r\nb", end went from 1 to 3, so the next line starts at b.
    m_pos = end;
    ++m_lineNumber;
    return line;
}

} // namespace pelvarin
