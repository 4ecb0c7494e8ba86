#include "LineReader.h"

namespace pelvarin {

std::optional<QStringView> LineReader::next()
{
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return std::nullopt;
    const QChar* data = m_text.constData();
    qsizetype end = m_pos;
    while (end < size && data[end] != u'\r' && data[end] != u'\n')
        ++end;
    const QStringView line(data + m_pos, end - m_pos);
    if (end < size) {
        // CR LF, a lone CR or a lone LF ends the line.
        if (data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n')
            ++end;
        ++end;
    }
    m_pos = end;
    ++m_lineNumber;
    return line;
}

} // namespace pelvarin
