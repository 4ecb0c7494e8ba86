#include "core/uses/Compounds.h"

#include "core/model/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace pelvarin {

namespace {

constexpr std::size_t MaxChainUnits = 3;

struct Chain
{
    std::array<const char16_t*, MaxChainUnits> names; // largest first; nullptr after the last
};

constexpr Chain KnownChains[] = {
    {{u"間", u"尺", u"寸"}}, {{u"尺", u"寸", u"分"}},   {{u"貫", u"匁", nullptr}}, {{u"時間", u"分", u"秒"}},
    {{u"yd", u"ft", u"in"}}, {{u"ft", u"in", nullptr}}, {{u"lb", u"oz", nullptr}},
};

constexpr QChar ChainSeparator = u'・';

// From 10^15 on, a number text is in exponent form: a whole number below it is written in plain digits,
// and an integer type holds it exactly.
constexpr double PlainDigitsLimit = 1e15;

// The chain as the group holds it: each unit's number and the whole-number ratio of each unit to the
// next.
struct HeldChain
{
    std::vector<int> units;
    std::vector<qint64> ratios;
    QStringList names;
};

int firstUnitNamed(const clsUnitGroup& group, const QString& name)
{
    for (int i = 1; i <= group.UnitNumber; ++i) {
        if (group.Get_UnitName(i) == name)
            return i;
    }
    return 0;
}

std::optional<HeldChain> heldChain(const clsUnitGroup& group, const Chain& chain)
{
    HeldChain held;
    for (const char16_t* name : chain.names) {
        if (!name)
            break;
        held.names << QString::fromUtf16(name);
        const int unit = firstUnitNamed(group, held.names.back());
        if (unit == 0)
            return std::nullopt;
        if (!held.units.empty()) {
            const double ratio = group.Get_UnitConvVal(held.units.back(), unit);
            if (!(ratio >= 2 && ratio < PlainDigitsLimit) || ratio != std::floor(ratio))
                return std::nullopt;
            held.ratios.push_back(qint64(ratio));
        }
        held.units.push_back(unit);
    }
    return held;
}

bool isLatinName(const QString& name)
{
    for (const QChar c : name) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

// inLast, a quantity in the chain's last unit, split over the chain's units and written; nothing when it
// has fewer than two parts that are not 0.
std::optional<QString> writeCompound(const HeldChain& chain, double inLast)
{
    if (!std::isfinite(inLast) || inLast == 0)
        return std::nullopt;
    // The split works on the digits of the number text itself, so each part is exact: the rounding to
    // 15 digits happens once, here, and carries where it reaches a whole larger unit.
    const QString rounded = numberText(inLast);
    if (rounded.contains(u'E'))
        return std::nullopt;
    const bool negative = rounded.startsWith(u'-');
    const QStringView digits = QStringView(rounded).sliced(negative ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    qint64 whole = (point < 0 ? digits : digits.first(point)).toLongLong();
    const QStringView fraction = point < 0 ? QStringView() : digits.sliced(point + 1);

    const std::size_t count = chain.units.size();
    std::vector<qint64> parts(count);
    for (std::size_t k = count - 1; k > 0; --k) {
        parts[k] = whole % chain.ratios[k - 1];
        whole /= chain.ratios[k - 1];
    }
    parts[0] = whole;

    QString lastPart = QString::number(parts[count - 1]);
    if (!fraction.isEmpty())
        lastPart += u'.' + fraction.toString();
    lastPart = numberText(readNumericText(lastPart).value_or(0)); // as every number text is written: 1E-05

    const bool latin = std::all_of(chain.names.begin(), chain.names.end(), isLatinName);
    const QString gap = latin ? QStringLiteral(" ") : QString();
    QStringList written;
    for (std::size_t k = 0; k < count; ++k) {
        const bool last = k + 1 == count;
        if (last ? lastPart == u"0" : parts[k] == 0)
            continue;
        written << (last ? lastPart : QString::number(parts[k])) + gap + chain.names[qsizetype(k)];
    }
    if (written.size() < 2)
        return std::nullopt;
    return (negative ? QStringLiteral("-") : QString()) + written.join(gap);
}

} // namespace

std::vector<Compound> compoundsOf(const clsUnitGroup& group, int s, double value)
{
    std::vector<Compound> found;
    if (s < 1 || s > group.UnitNumber)
        return found;
    for (const Chain& known : KnownChains) {
        const std::optional<HeldChain> chain = heldChain(group, known);
        if (!chain)
            continue;
        const std::optional<QString> text =
            writeCompound(*chain, value * group.Get_UnitConvVal(s, chain->units.back()));
        if (!text || std::any_of(found.begin(), found.end(), [&](const Compound& c) { return c.text == *text; }))
            continue;
        found.push_back({chain->names.join(ChainSeparator), *text});
    }
    return found;
}

} // namespace pelvarin
