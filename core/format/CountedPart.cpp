#include "core/format/CountedPart.h"

#include "core/model/NumberText.h"
#include "core/model/clsUnitGroup.h"
#include "core/text/LineReader.h"

#include <cmath>
#include <limits>
#include <optional>

namespace pelvarin {

CountedPartScan::CountedPartScan(CountRule rule)
    : m_rule(rule)
{}

// The fields the reader looks at, as it cuts them: the count line whole (commas included), a header's count
// (field 1) and a factor line's first n fields.
bool CountedPartScan::keepsField() const
{
    switch (m_where) {
    case Where::CountLine:
        return m_fieldIndex == 0;
    case Where::Header:
        return m_fieldIndex == 1;
    case Where::Factors:
        return m_fieldIndex < m_units;
    case Where::SkippedLine:
    case Where::Ended:
        break;
    }
    return false;
}

void CountedPartScan::endField()
{
    if (keepsField()) {
        const std::optional<double> value = m_fieldTooLong ? std::nullopt : readNumericText(QLatin1StringView(m_field));
        if (m_where == Where::CountLine) {
            if (!value) {
                m_lineFails = true;
            } else if (m_rule == CountRule::Nearest) {
                const double rounded = std::nearbyint(*value);
                m_lineFails = rounded < 1 || rounded > std::numeric_limits<qint16>::max();
                m_groupsLeft = m_lineFails ? 0 : qint64(rounded);
            } else {
                constexpr double largest = double(std::numeric_limits<qint64>::max() / 2);
                m_lineFails = *value < 1;
                m_groupsLeft = m_lineFails ? 0 : *value >= largest ? qint64(largest) : qint64(std::trunc(*value));
            }
        } else if (m_where == Where::Header) {
            const double rounded = value ? std::nearbyint(*value) : 0.0;
            m_lineFails = !value || rounded < clsUnitGroup::MinUnits || rounded > clsUnitGroup::MaxUnits;
            m_units = m_lineFails ? 0 : int(rounded);
        } else if (!value || *value == 0) {
            m_lineFails = true;
        }
    }
    m_field.resize(0);
    m_fieldTooLong = false;
    ++m_fieldIndex;
}

void CountedPartScan::endLine()
{
    // A field the line lacks counts as empty, which is no number.
    while (keepsField() && !m_lineFails)
        endField();
    const bool fails = m_lineFails;
    m_fieldIndex = 0;
    m_lineFails = false;
    m_field.resize(0);
    m_fieldTooLong = false;
    if (fails) {
        m_where = Where::Ended;
        return;
    }
    switch (m_where) {
    case Where::CountLine:
    case Where::Factors:
        if (m_where == Where::Factors && ++m_factorLine < m_units)
            return;
        if (m_groupsLeft == 0) {
            m_where = Where::Ended;
            return;
        }
        --m_groupsLeft;
        m_where = Where::SkippedLine;
        return;
    case Where::SkippedLine:
        m_where = Where::Header;
        return;
    case Where::Header:
        m_factorLine = 0;
        m_where = Where::Factors;
        return;
    case Where::Ended:
        return;
    }
}

qsizetype CountedPartScan::add(QByteArrayView chunk)
{
    const char* const data = chunk.data();
    const qsizetype size = chunk.size();
    qsizetype i = 0;
    while (i < size && m_where != Where::Ended) {
        const char c = data[i];
        if (m_afterCr) {
            m_afterCr = false;
            if (c == '\n') {
                ++i;
                continue;
            }
        }
        if (c == '\r' || c == '\n') {
            endField();
            endLine();
            m_afterCr = c == '\r';
            ++i;
            continue;
        }
        if (c == ',' && m_where != Where::CountLine) {
            endField();
            ++i;
            continue;
        }
        // The rest of the field, up to the next comma or line end.
        qsizetype end = i + 1;
        while (end < size && data[end] != '\r' && data[end] != '\n' &&
               (data[end] != ',' || m_where == Where::CountLine))
            ++end;
        if (keepsField() && !m_fieldTooLong) {
            const qsizetype room = MaxFieldBytes - m_field.size();
            if (end - i > room)
                m_fieldTooLong = true;
            else
                m_field.append(data + i, end - i);
        }
        i = end;
    }
    return i;
}

} // namespace pelvarin
