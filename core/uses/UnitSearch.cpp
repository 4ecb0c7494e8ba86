#include "core/uses/UnitSearch.h"

#include "core/uses/UnitReadings.h"

#include <QChar>

namespace pelvarin {

namespace {

// ァ (U+30A1) to ヶ (U+30F6) and the iteration marks ヽ ヾ sit 0x60 above their hiragana; ヷ to ヺ and
// the prolonged sound mark ー have none and stay.
constexpr char16_t KatakanaFirst = 0x30A1;
constexpr char16_t KatakanaLast = 0x30F6;
constexpr char16_t KatakanaIterationMark = 0x30FD;
constexpr char16_t KatakanaVoicedIterationMark = 0x30FE;
constexpr char16_t KatakanaToHiragana = 0x60;

bool unitMatches(const QString& foldedName, const QString& wanted)
{
    if (foldedName.contains(wanted))
        return true;
    for (const QString& reading : readingsOfFoldedName(foldedName)) {
        if (reading.contains(wanted))
            return true;
    }
    return false;
}

} // namespace

QString searchFold(QStringView text)
{
    QString folded = text.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
    for (QChar& c : folded) {
        const char16_t code = c.unicode();
        if ((code >= KatakanaFirst && code <= KatakanaLast) || code == KatakanaIterationMark ||
            code == KatakanaVoicedIterationMark)
            c = QChar(char16_t(code - KatakanaToHiragana));
    }
    return folded;
}

std::vector<UnitMatch> searchUnits(const GroupTable& table, QStringView query)
{
    std::vector<UnitMatch> found;
    const QString wanted = searchFold(query.trimmed());
    if (wanted.isEmpty())
        return found;
    for (int g = 1; g <= table.UnitGroupNumber(); ++g) {
        const clsUnitGroup& group = table.UnitGroup(g);
        const bool groupMatches = searchFold(group.GroupName.stored()).contains(wanted);
        for (int u = 1; u <= group.UnitNumber; ++u) {
            if (groupMatches || unitMatches(searchFold(group.Get_UnitName(u).stored()), wanted))
                found.push_back({g, u});
        }
    }
    return found;
}

} // namespace pelvarin
