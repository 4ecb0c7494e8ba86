#include "core/uses/Compounds.h"

#include "core/model/ExactNumber.h"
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
constexpr qint64 PlainDigitsLimit = 1'000'000'000'000'000;

// The chain as the group holds it: each unit's number and the whole-number ratio of each unit to the
// next.
struct HeldChain
{
    std::vector<int> units;
    std::vector<qint64> ratios;
    QStringList names;
};

std::optional<HeldChain> heldChain(const clsUnitGroup& group, const Chain& chain)
{
    HeldChain held;
    for (const char16_t* name : chain.names) {
        if (!name)
            break;
        held.names << QString::fromUtf16(name);
        const int unit = group.unitNamed(held.names.back());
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
std::optional<QString> writeCompound(const HeldChain& chain, const ExactNumber& inLast)
{
    if (inLast.isZero())
        return std::nullopt;
    const ExactNumber magnitude = inLast.magnitude();
    if (magnitude >= ExactNumber(PlainDigitsLimit))
        return std::nullopt;
    // The whole parts come from the exact quantity; only the last part is rounded, to 15 digits, and where
    // that rounding reaches a whole unit it carries into the larger units (0.99999999999999999 ft is 1 ft).
    const ExactNumber::Integer whole = magnitude.floor();
    const ExactNumber fraction = magnitude - ExactNumber(whole);
    qint64 rest = whole.convert_to<qint64>();
    const std::size_t count = chain.units.size();
    std::vector<qint64> parts(count);
    for (std::size_t k = count - 1; k > 0; --k) {
        parts[k] = rest % chain.ratios[k - 1];
        rest /= chain.ratios[k - 1];
    }
    parts[0] = rest;

    DecimalNumber last = (ExactNumber(parts[count - 1]) + fraction).rounded();
    if (ExactNumber::fromDecimal(last) == ExactNumber(chain.ratios[count - 2])) {
        last = DecimalNumber();
        std::size_t k = count - 2;
        ++parts[k];
        for (; k > 0 && parts[k] == chain.ratios[k - 1]; --k) {
            parts[k] = 0;
            ++parts[k - 1];
        }
    }
    const QString lastPart = numberText(last);
    if (lastPart.contains(u'E'))
        return std::nullopt;

    const bool latin = std::all_of(chain.names.begin(), chain.names.end(), isLatinName);
    const QString gap = latin ? QStringLiteral(" ") : QString();
    QStringList written;
    for (std::size_t k = 0; k < count; ++k) {
        const bool isLast = k + 1 == count;
        if (isLast ? last.isZero() : parts[k] == 0)
            continue;
        written << (isLast ? lastPart : QString::number(parts[k])) + gap + chain.names[qsizetype(k)];
    }
    if (written.size() < 2)
        return std::nullopt;
    return (inLast.sign() < 0 ? QStringLiteral("-") : QString()) + written.join(gap);
}

} // namespace

std::vector<Compound> compoundsOf(const clsUnitGroup& group, int s, const ExactNumber& value)
{
    std::vector<Compound> found;
    if (s < 1 || s > group.UnitNumber)
        return found;
    for (const Chain& known : KnownChains) {
        const std::optional<HeldChain> chain = heldChain(group, known);
        if (!chain)
            continue;
        const std::optional<QString> text = writeCompound(*chain, value * group.factorReading(s, chain->units.back()));
        if (!text || std::any_of(found.begin(), found.end(), [&](const Compound& c) { return c.text == *text; }))
            continue;
        found.push_back({chain->names.join(ChainSeparator), *text});
    }
    return found;
}

} // namespace pelvarin
