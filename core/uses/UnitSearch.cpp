#include "core/uses/UnitSearch.h"

#include "core/uses/UnitReadings.h"

#include <QChar>

#include <algorithm>

namespace pelvarin {

namespace {

// ァ (U+30A1) to ヶ (U+30F6) and the iteration marks ヽ ヾ sit 0x60 above their hiragana; ヷ to ヺ and
// the prolonged sound mark ー have none and stay.
constexpr char16_t KatakanaFirst = 0x30A1;
constexpr char16_t KatakanaLast = 0x30F6;
constexpr char16_t KatakanaIterationMark = 0x30FD;
constexpr char16_t KatakanaVoicedIterationMark = 0x30FE;
constexpr char16_t KatakanaToHiragana = 0x60;

// How well a text matches the query, best first.
enum class Rank { Equal, Start, Within, GroupOnly, None };

Rank rankOf(const QString& folded, const QString& wanted)
{
    if (folded == wanted)
        return Rank::Equal;
    if (folded.startsWith(wanted))
        return Rank::Start;
    if (folded.contains(wanted))
        return Rank::Within;
    return Rank::None;
}

struct RankedMatch
{
    Rank rank;
    UnitMatch match;
};

// The rest of searchFold, on a text already in its compatibility form.
QString foldCaseAndKana(const QString& compatible)
{
    QString folded = compatible.toCaseFolded();
    for (QChar& c : folded) {
        const char16_t code = c.unicode();
        if ((code >= KatakanaFirst && code <= KatakanaLast) || code == KatakanaIterationMark ||
            code == KatakanaVoicedIterationMark)
            c = QChar(char16_t(code - KatakanaToHiragana));
    }
    return folded;
}

} // namespace

QString compatibilityForm(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_KC);
}

QString searchFold(QStringView text)
{
    return foldCaseAndKana(compatibilityForm(text));
}

std::vector<UnitMatch> searchUnits(const GroupTable& table, QStringView query)
{
    std::vector<UnitMatch> found;
    const QString wanted = searchFold(query.trimmed());
    if (wanted.isEmpty())
        return found;
    std::vector<RankedMatch> ranked;
    for (int g = 1; g <= table.UnitGroupNumber(); ++g) {
        const clsUnitGroup& group = table.UnitGroup(g);
        const bool groupMatches = searchFold(group.GroupName.stored()).contains(wanted);
        const Measures measure = measureOfGroup(group.GroupName.stored());
        for (int u = 1; u <= group.UnitNumber; ++u) {
            // One normalisation per unit: the table looks the name up in the form searchFold starts from.
            const QString name = compatibilityForm(group.Get_UnitName(u).stored());
            RankedMatch best{rankOf(foldCaseAndKana(name), wanted), {g, u, {}}};
            for (const SaidForm& form : saidForms(name, measure)) {
                const Rank rank = rankOf(form.folded, wanted);
                if (rank < best.rank)
                    best = {rank, {g, u, form.alias}};
            }
            if (best.rank == Rank::None && groupMatches)
                best.rank = Rank::GroupOnly;
            if (best.rank != Rank::None)
                ranked.push_back(std::move(best));
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedMatch& a, const RankedMatch& b) { return a.rank < b.rank; });
    found.reserve(ranked.size());
    for (RankedMatch& r : ranked)
        found.push_back(std::move(r.match));
    return found;
}

} // namespace pelvarin
