#include "core/format/CountedPart.h"

#include "core/model/NumberText.h"
#include "core/model/clsUnitGroup.h"
#include "core/text/LineReader.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace pelvarin {

namespace {

// What a byte is to a factor line.
enum ByteClass : unsigned char { Other, Zero, NonZero, Point, Comma, LineEnd };

constexpr std::array<unsigned char, 256> byteClasses()
{
    std::array<unsigned char, 256> classes{};
    classes['0'] = Zero;
    for (char c = '1'; c <= '9'; ++c)
        classes[static_cast<unsigned char>(c)] = NonZero;
    classes['.'] = Point;
    classes[','] = Comma;
    classes['\r'] = LineEnd;
    classes['\n'] = LineEnd;
    return classes;
}
constexpr std::array<unsigned char, 256> ByteClasses = byteClasses();

// How many of the eight bytes at bytes are digits before the first that is none; nonZero becomes true when
// one of those digits is not 0. Eight at a time: a factor line is mostly digits.
int leadingDigits(const char* bytes, bool& nonZero)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native != std::endian::little) {
        int digits = 0;
        while (digits < 8 && bytes[digits] >= '0' && bytes[digits] <= '9')
            nonZero = nonZero || bytes[digits++] != '0';
        return digits;
    }
    // Each byte less '0' is below 10 exactly for a digit: below 10 is no high bit after adding 0x76 (to the
    // low seven bits, so that no byte carries into the next) and no high bit of its own.
    const std::uint64_t offset = word ^ (Ones * '0');
    const std::uint64_t digit = ~(((offset & (Ones * 0x7F)) + Ones * 0x76) | offset) & (Ones * 0x80);
    const std::uint64_t noDigit = ~digit & (Ones * 0x80);
    const int digits = noDigit ? std::countr_zero(noDigit) / 8 : 8;
    const std::uint64_t lead = digits == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * digits)) - 1;
    nonZero = nonZero || (offset & lead) != 0;
    return digits;
}

// Reads a factor line from data[from] on, in one pass: where its line end lies (-1 when the bytes end
// first), and in good whether its first units fields are numbers other than 0, as the group reader needs
// them. Most factors are digits with at most one point between them, which is such a number exactly when a
// digit is not 0: in at most 300 characters it lies between 1e-300 and 1e300, well inside a double's range.
// Any other field (an exponent, a sign, blanks) goes through the one rule of numeric text. A line that lacks
// a field fails: the missing field counts as empty.
qsizetype scanFactorLine(const char* data, qsizetype from, qsizetype size, int units, bool& good)
{
    constexpr qsizetype PlainAtMost = 300;
    good = true;
    qsizetype at = from;
    for (int j = 0; j < units; ++j) {
        const qsizetype start = at;
        bool plain = true;
        bool nonZero = false;
        int points = 0;
        unsigned char kind = Other;
        for (;;) {
            const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
            if (at + qsizetype(sizeof(std::uint64_t)) <= size && isDigit(data[at]) && isDigit(data[at + 1])) {
                // A run of digits: those at the start of the next eight bytes, all at once.
                const int digits = leadingDigits(data + at, nonZero);
                at += digits;
                if (digits == int(sizeof(std::uint64_t)))
                    continue;
            }
            if (at >= size)
                return -1;
            kind = ByteClasses[static_cast<unsigned char>(data[at])];
            if (kind == Comma || kind == LineEnd)
                break;
            nonZero = nonZero || kind == NonZero;
            points += kind == Point;
            plain = plain && kind != Other;
            ++at;
        }
        const qsizetype length = at - start;
        bool number = false;
        if (plain && points <= 1 && length > 0 && length <= PlainAtMost && data[start] != '.' && data[at - 1] != '.') {
            number = nonZero;
        } else if (length <= MaxFieldBytes) { // a longer field is not kept: no number
            const std::optional<double> value = readNumericText(QLatin1StringView(data + start, length));
            number = value && *value != 0;
        }
        good = good && number;
        if (kind == LineEnd) {
            good = good && j + 1 == units;
            return at;
        }
        ++at; // past the comma
    }
    // The fields after the first units are read past.
    while (at < size && ByteClasses[static_cast<unsigned char>(data[at])] != LineEnd)
        ++at;
    return at < size ? at : -1;
}

} // namespace

qint64 wholePartGroupCount(double count)
{
    constexpr double largest = double(std::numeric_limits<qint64>::max() / 2);
    return count >= largest ? qint64(largest) : qint64(std::trunc(count));
}

std::optional<int> unitCountOf(double count)
{
    const double rounded = std::nearbyint(count);
    if (rounded < clsUnitGroup::MinUnits || rounded > clsUnitGroup::MaxUnits)
        return std::nullopt;
    return int(rounded);
}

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
                m_lineFails = rounded < 1 || rounded > MaxCountedGroups;
                m_groupsLeft = m_lineFails ? 0 : qint64(rounded);
            } else {
                m_lineFails = *value < 1;
                m_groupsLeft = m_lineFails ? 0 : wholePartGroupCount(*value);
            }
        } else if (m_where == Where::Header) {
            const std::optional<int> units = value ? unitCountOf(*value) : std::nullopt;
            m_lineFails = !units;
            m_units = units.value_or(0);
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
    // A bad group ends the data file's reading there; the import reads the next group from the next line
    // on. A count line that is no count ends both.
    if (fails && (m_rule == CountRule::Nearest || m_where == Where::CountLine)) {
        m_where = Where::Ended;
        return;
    }
    if (fails) {
        m_where = Where::Factors;
        m_factorLine = m_units; // the group ends here
    }
    switch (m_where) {
    case Where::CountLine:
    case Where::Factors:
        if (m_where == Where::Factors && !fails && ++m_factorLine < m_units)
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
        if (m_where == Where::Factors && m_fieldIndex == 0 && m_field.isEmpty() && !m_fieldTooLong) {
            // A factor line that lies whole in this chunk, the bulk of a file, is looked at in place.
            bool good = true;
            const qsizetype end = scanFactorLine(data, i, size, m_units, good);
            if (end >= 0) {
                m_lineFails = !good;
                m_fieldIndex = m_units;
                endLine();
                m_afterCr = data[end] == '\r';
                i = end + 1;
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
