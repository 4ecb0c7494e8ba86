/*
 * Turns one static table of unit names into ready lookups of how each name is spoken and what else
 * it is called. The first lookup gathers the table's rows by name in compatibility form and
 * builds, for each name, one list per measure and one for all measures together; nothing changes
 * afterwards, and callers get references into the result. A group's name gives the measure, a
 * unit's name gives the key, and the two pick one list. Readings, aliases and the resolving of a
 * typed name are filters over that list, told apart by whether a form carries an alias.
 */
#include "core/uses/UnitReadings.h"

#include "core/model/NumberText.h"
#include "core/model/clsUnitGroup.h"
#include "core/uses/UnitSearch.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bit>

namespace pelvarin {

namespace {

// Where a name or reading is written so.
enum class Source {
    // 計量法 and 計量単位令: the names of the legal units, in katakana (メートル, キログラム, パスカル,
    // 気圧, 水銀柱ミリメートル, ...), and a prefix's name before its unit's (キロメートル, ヘクトパスカル).
    MeasurementLaw,
    // The general Japanese dictionaries (国語辞典: 広辞苑, 大辞林, 大辞泉): the headword's kana where they
    // give the word as a unit, or its katakana for a Western unit (インチ, ポンド, ガロン), and the everyday
    // names they give (キロ for km and kg, 立米, 平米). A name made of such words is read as it is spoken,
    // word by word: ミリ秒 みりびょう, 度/s どまいびょう, 平方メートル へいほうめーとる.
    Dictionary,
    // IEC 80000-13: the binary prefixes (キビ, メビ, ...) before バイト.
    Iec80000,
};

// One row ties a name to aliases and readings within the measures it covers. A name may have
// several rows: 分 has three because its reading depends on the measure, km has two because its
// aliases come from different sources. Rows of one name add up where their measures overlap; a
// later row does not replace an earlier one.
struct SaidNames
{
    // The whole name with its case, so mW and MW are separate rows. It is brought to its
    // compatibility form before it becomes a key.
    const char16_t* name;
    // A mask rather than a single measure: Time | Angle lets one row serve both. A row counts when
    // it shares at least one bit with the measure asked for.
    Measures measures;
    // Places a row leaves out are null, so a reader has to test each one. A fourth alias needs a
    // wider array or a second row of the same name. The readings of an alias belong in the row
    // named by that alias.
    std::array<const char16_t*, 3> aliases;
    // Readings of the name itself, null where left out. Their order here is the order in which
    // they are returned.
    std::array<const char16_t*, 3> readings;
    Source source;
};

constexpr Source Law = Source::MeasurementLaw;
constexpr Source Dict = Source::Dictionary;
constexpr Source Iec = Source::Iec80000;
// A row with this mask takes part in every lookup, because it shares a bit with each single
// measure and with EveryMeasure.
constexpr Measures Every = EveryMeasure;

// Every name with a kanji in the bundled data has its readings here, every Latin name its katakana names
// where the sources write one; a compound name (kgf/cm2, lbf・ft, L/min) has none. Common names a user adds
// are here too (畳 and 帖, 反, the older 浬). Where the dictionaries give two readings for the unit, both
// stand; 分 as a mass (a tenth of a 匁) is given under ふん and under ぶ, so it has both.
constexpr SaidNames SaidList[] = {
    // 長さ
    {u"m", Every, {u"メートル"}, {}, Law},
    {u"km", Every, {u"キロメートル"}, {}, Law},
    {u"km", Every, {u"キロ"}, {}, Dict},
    {u"cm", Every, {u"センチメートル"}, {}, Law},
    {u"cm", Every, {u"センチ"}, {}, Dict},
    {u"mm", Every, {u"ミリメートル"}, {}, Law},
    {u"mm", Every, {u"ミリ"}, {}, Dict},
    {u"μm", Every, {u"マイクロメートル"}, {}, Law},
    {u"μm", Every, {u"ミクロン"}, {}, Dict},
    {u"nm", Every, {u"ナノメートル"}, {}, Law},
    {u"in", Every, {u"インチ"}, {}, Dict},
    {u"ft", Every, {u"フィート"}, {}, Dict},
    {u"yd", Every, {u"ヤード"}, {}, Dict},
    {u"mile", Every, {u"マイル"}, {}, Dict},
    {u"au", Every, {u"天文単位"}, {}, Dict},
    {u"天文単位", Every, {}, {u"てんもんたんい"}, Dict},
    {u"pc", Every, {u"パーセク"}, {}, Dict},
    {u"海里", Every, {}, {u"かいり"}, Dict},
    {u"浬", Every, {}, {u"かいり"}, Dict},
    {u"光年", Every, {}, {u"こうねん"}, Dict},
    {u"尺", Every, {}, {u"しゃく"}, Dict},
    {u"寸", Every, {}, {u"すん"}, Dict},
    {u"分", Time | Angle, {}, {u"ふん"}, Dict},
    {u"分", Length, {}, {u"ぶ"}, Dict},
    {u"分", Mass, {}, {u"ふん", u"ぶ"}, Dict},
    {u"間", Every, {}, {u"けん"}, Dict},
    {u"丈", Every, {}, {u"じょう"}, Dict},
    {u"町", Length, {}, {u"ちょう"}, Dict},
    {u"町", Area, {u"町歩"}, {u"ちょう", u"ちょうぶ"}, Dict},
    {u"里", Every, {}, {u"り"}, Dict},
    {u"厘", Every, {}, {u"りん"}, Dict},
    {u"毛", Every, {}, {u"もう"}, Dict},
    {u"尋", Every, {}, {u"ひろ"}, Dict},
    {u"鯨尺", Every, {}, {u"くじらじゃく"}, Dict},
    {u"鯨尺寸", Every, {}, {u"くじらじゃくすん"}, Dict},
    // 面積
    {u"m2", Every, {u"平方メートル"}, {}, Law},
    {u"m2", Every, {u"平米"}, {}, Dict},
    {u"平方メートル", Every, {}, {u"へいほうめーとる"}, Dict},
    {u"平米", Every, {}, {u"へいべい"}, Dict},
    {u"km2", Every, {u"平方キロメートル"}, {}, Law},
    {u"平方キロメートル", Every, {}, {u"へいほうきろめーとる"}, Dict},
    {u"cm2", Every, {u"平方センチメートル"}, {}, Law},
    {u"平方センチメートル", Every, {}, {u"へいほうせんちめーとる"}, Dict},
    {u"mm2", Every, {u"平方ミリメートル"}, {}, Law},
    {u"平方ミリメートル", Every, {}, {u"へいほうみりめーとる"}, Dict},
    {u"a", Every, {u"アール"}, {}, Law},
    {u"ha", Every, {u"ヘクタール"}, {}, Law},
    {u"ft2", Every, {u"平方フィート"}, {}, Dict},
    {u"平方フィート", Every, {}, {u"へいほうふぃーと"}, Dict},
    {u"in2", Every, {u"平方インチ"}, {}, Dict},
    {u"平方インチ", Every, {}, {u"へいほういんち"}, Dict},
    {u"yd2", Every, {u"平方ヤード"}, {}, Dict},
    {u"平方ヤード", Every, {}, {u"へいほうやーど"}, Dict},
    {u"acre", Every, {u"エーカー"}, {}, Dict},
    {u"mile2", Every, {u"平方マイル"}, {}, Dict},
    {u"平方マイル", Every, {}, {u"へいほうまいる"}, Dict},
    {u"坪", Every, {}, {u"つぼ"}, Dict},
    {u"畳", Every, {}, {u"じょう", u"たたみ"}, Dict},
    {u"帖", Every, {}, {u"じょう"}, Dict},
    {u"畳(京間)", Every, {}, {u"じょう", u"たたみ", u"きょうま"}, Dict},
    {u"畳(中京間)", Every, {}, {u"じょう", u"たたみ", u"ちゅうきょうま"}, Dict},
    {u"畳(江戸間)", Every, {}, {u"じょう", u"たたみ", u"えどま"}, Dict},
    {u"畳(団地間)", Every, {}, {u"じょう", u"たたみ", u"だんちま"}, Dict},
    {u"畝", Every, {}, {u"せ"}, Dict},
    {u"段(反)", Every, {u"反", u"段"}, {u"たん"}, Dict},
    {u"段", Every, {}, {u"たん"}, Dict},
    {u"反", Every, {}, {u"たん"}, Dict},
    {u"歩", Every, {}, {u"ぶ"}, Dict},
    {u"町歩", Every, {}, {u"ちょうぶ"}, Dict},
    // 体積
    {u"m3", Every, {u"立方メートル"}, {}, Law},
    {u"m3", Every, {u"立米"}, {}, Dict},
    {u"立方メートル", Every, {}, {u"りっぽうめーとる"}, Dict},
    {u"立米", Every, {}, {u"りゅうべい"}, Dict},
    {u"L", Every, {u"リットル"}, {}, Law},
    {u"dL", Every, {u"デシリットル"}, {}, Law},
    {u"mL", Every, {u"ミリリットル"}, {}, Law},
    {u"cc", Every, {u"シーシー"}, {}, Dict},
    {u"cm3", Every, {u"立方センチメートル"}, {}, Law},
    {u"立方センチメートル", Every, {}, {u"りっぽうせんちめーとる"}, Dict},
    {u"gal(US)", Every, {u"ガロン", u"米ガロン"}, {}, Dict},
    {u"米ガロン", Every, {}, {u"べいがろん"}, Dict},
    {u"qt(US)", Every, {u"クォート"}, {}, Dict},
    {u"pt(US)", Every, {u"パイント"}, {}, Dict},
    {u"floz(US)", Every, {u"液量オンス"}, {}, Dict},
    {u"液量オンス", Every, {}, {u"えきりょうおんす"}, Dict},
    {u"gal(UK)", Every, {u"英ガロン"}, {}, Dict},
    {u"英ガロン", Every, {}, {u"えいがろん"}, Dict},
    {u"pt(UK)", Every, {u"英パイント"}, {}, Dict},
    {u"英パイント", Every, {}, {u"えいぱいんと"}, Dict},
    {u"floz(UK)", Every, {u"英液量オンス"}, {}, Dict},
    {u"英液量オンス", Every, {}, {u"えいえきりょうおんす"}, Dict},
    {u"bbl", Every, {u"バレル"}, {}, Dict},
    {u"ft3", Every, {u"立方フィート"}, {}, Dict},
    {u"立方フィート", Every, {}, {u"りっぽうふぃーと"}, Dict},
    {u"in3", Every, {u"立方インチ"}, {}, Dict},
    {u"立方インチ", Every, {}, {u"りっぽういんち"}, Dict},
    {u"合", Every, {}, {u"ごう"}, Dict},
    {u"勺", Every, {}, {u"しゃく"}, Dict},
    {u"升", Every, {}, {u"しょう"}, Dict},
    {u"斗", Every, {}, {u"と"}, Dict},
    {u"石", Every, {}, {u"こく"}, Dict},
    // 質量
    {u"kg", Every, {u"キログラム"}, {}, Law},
    {u"kg", Every, {u"キロ"}, {}, Dict},
    {u"g", Every, {u"グラム"}, {}, Law},
    {u"mg", Every, {u"ミリグラム"}, {}, Law},
    {u"μg", Every, {u"マイクログラム"}, {}, Law},
    {u"t", Every, {u"トン"}, {}, Law},
    {u"lb", Every, {u"ポンド"}, {}, Dict},
    {u"oz", Every, {u"オンス"}, {}, Dict},
    {u"ozt", Every, {u"トロイオンス"}, {}, Law},
    {u"ct", Every, {u"カラット"}, {}, Law},
    {u"gr", Every, {u"グレーン"}, {}, Dict},
    {u"ton(US)", Every, {u"米トン", u"ショートトン"}, {}, Dict},
    {u"米トン", Every, {}, {u"べいとん"}, Dict},
    {u"ton(UK)", Every, {u"英トン", u"ロングトン"}, {}, Dict},
    {u"英トン", Every, {}, {u"えいとん"}, Dict},
    {u"貫", Every, {}, {u"かん"}, Dict},
    {u"匁", Every, {}, {u"もんめ"}, Dict},
    {u"斤", Every, {}, {u"きん"}, Dict},
    // 時間
    {u"秒", Every, {}, {u"びょう"}, Dict},
    {u"ミリ秒", Every, {}, {u"みりびょう"}, Dict},
    {u"マイクロ秒", Every, {}, {u"まいくろびょう"}, Dict},
    {u"ナノ秒", Every, {}, {u"なのびょう"}, Dict},
    {u"時間", Every, {}, {u"じかん"}, Dict},
    {u"時", Every, {}, {u"じ"}, Dict},
    {u"日", Every, {}, {u"にち"}, Dict},
    {u"週", Every, {}, {u"しゅう"}, Dict},
    {u"年", Every, {}, {u"ねん"}, Dict},
    {u"年(365日)", Every, {}, {u"ねん"}, Dict},
    {u"年(ユリウス)", Every, {}, {u"ねん"}, Dict},
    // 速さ、加速度、力
    {u"光速", Every, {}, {u"こうそく"}, Dict},
    {u"Gal", Every, {u"ガル"}, {}, Law},
    {u"mGal", Every, {u"ミリガル"}, {}, Law},
    {u"N", Every, {u"ニュートン"}, {}, Law},
    {u"kN", Every, {u"キロニュートン"}, {}, Law},
    {u"mN", Every, {u"ミリニュートン"}, {}, Law},
    {u"kgf", Every, {u"重量キログラム", u"キログラム重"}, {}, Dict},
    {u"重量キログラム", Every, {}, {u"じゅうりょうきろぐらむ"}, Dict},
    {u"キログラム重", Every, {}, {u"きろぐらむじゅう"}, Dict},
    {u"gf", Every, {u"重量グラム", u"グラム重"}, {}, Dict},
    {u"重量グラム", Every, {}, {u"じゅうりょうぐらむ"}, Dict},
    {u"グラム重", Every, {}, {u"ぐらむじゅう"}, Dict},
    {u"tf", Every, {u"重量トン"}, {}, Dict},
    {u"重量トン", Every, {}, {u"じゅうりょうとん"}, Dict},
    {u"lbf", Every, {u"重量ポンド"}, {}, Dict},
    {u"重量ポンド", Every, {}, {u"じゅうりょうぽんど"}, Dict},
    {u"dyn", Every, {u"ダイン"}, {}, Dict},
    // 圧力
    {u"Pa", Every, {u"パスカル"}, {}, Law},
    {u"hPa", Every, {u"ヘクトパスカル"}, {}, Law},
    {u"kPa", Every, {u"キロパスカル"}, {}, Law},
    {u"MPa", Every, {u"メガパスカル"}, {}, Law},
    {u"atm", Every, {u"気圧"}, {}, Law},
    {u"気圧", Every, {}, {u"きあつ"}, Dict},
    {u"bar", Every, {u"バール"}, {}, Law},
    {u"mbar", Every, {u"ミリバール"}, {}, Law},
    {u"mmHg", Every, {u"水銀柱ミリメートル"}, {}, Law},
    {u"水銀柱ミリメートル", Every, {}, {u"すいぎんちゅうみりめーとる"}, Dict},
    {u"Torr", Every, {u"トル"}, {}, Dict},
    {u"mmH2O", Every, {u"水柱ミリメートル"}, {}, Dict},
    {u"水柱ミリメートル", Every, {}, {u"すいちゅうみりめーとる"}, Dict},
    {u"inHg", Every, {u"水銀柱インチ"}, {}, Dict},
    {u"水銀柱インチ", Every, {}, {u"すいぎんちゅういんち"}, Dict},
    // エネルギー、仕事率、トルク
    {u"J", Every, {u"ジュール"}, {}, Law},
    {u"kJ", Every, {u"キロジュール"}, {}, Law},
    {u"MJ", Every, {u"メガジュール"}, {}, Law},
    {u"Wh", Every, {u"ワット時"}, {}, Law},
    {u"ワット時", Every, {}, {u"わっとじ"}, Dict},
    {u"kWh", Every, {u"キロワット時"}, {}, Law},
    {u"キロワット時", Every, {}, {u"きろわっとじ"}, Dict},
    {u"cal", Every, {u"カロリー"}, {}, Law},
    {u"kcal", Every, {u"キロカロリー"}, {}, Law},
    {u"Btu", Every, {u"英熱量"}, {}, Dict},
    {u"英熱量", Every, {}, {u"えいねつりょう"}, Dict},
    {u"eV", Every, {u"電子ボルト"}, {}, Law},
    {u"eV", Every, {u"エレクトロンボルト"}, {}, Dict},
    {u"電子ボルト", Every, {}, {u"でんしぼると"}, Dict},
    {u"erg", Every, {u"エルグ"}, {}, Dict},
    {u"W", Every, {u"ワット"}, {}, Law},
    {u"kW", Every, {u"キロワット"}, {}, Law},
    {u"MW", Every, {u"メガワット"}, {}, Law},
    {u"mW", Every, {u"ミリワット"}, {}, Law},
    {u"PS", Every, {u"馬力", u"仏馬力"}, {}, Dict},
    {u"馬力", Every, {}, {u"ばりき"}, Dict},
    {u"仏馬力", Every, {}, {u"ふつばりき"}, Dict},
    {u"hp", Every, {u"英馬力"}, {}, Dict},
    {u"英馬力", Every, {}, {u"えいばりき"}, Dict},
    {u"N・m", Every, {u"ニュートンメートル"}, {}, Law},
    {u"kN・m", Every, {u"キロニュートンメートル"}, {}, Law},
    {u"mN・m", Every, {u"ミリニュートンメートル"}, {}, Law},
    // 角度、周波数・回転数
    {u"度", Every, {}, {u"ど"}, Dict},
    {u"rad", Every, {u"ラジアン"}, {}, Law},
    {u"mrad", Every, {u"ミリラジアン"}, {}, Law},
    {u"gon", Every, {u"グラード"}, {}, Dict},
    {u"回転", Every, {}, {u"かいてん"}, Dict},
    {u"Hz", Every, {u"ヘルツ"}, {}, Law},
    {u"kHz", Every, {u"キロヘルツ"}, {}, Law},
    {u"MHz", Every, {u"メガヘルツ"}, {}, Law},
    {u"GHz", Every, {u"ギガヘルツ"}, {}, Law},
    {u"THz", Every, {u"テラヘルツ"}, {}, Law},
    {u"度/s", Every, {}, {u"どまいびょう"}, Dict},
    // 流量
    {u"m3/日", Every, {}, {u"りっぽうめーとるまいにち"}, Dict},
    // データ量
    {u"B", Every, {u"バイト"}, {}, Dict},
    {u"kB", Every, {u"キロバイト"}, {}, Dict},
    {u"MB", Every, {u"メガバイト"}, {}, Dict},
    {u"GB", Every, {u"ギガバイト"}, {}, Dict},
    {u"TB", Every, {u"テラバイト"}, {}, Dict},
    {u"PB", Every, {u"ペタバイト"}, {}, Dict},
    {u"KiB", Every, {u"キビバイト"}, {}, Iec},
    {u"MiB", Every, {u"メビバイト"}, {}, Iec},
    {u"GiB", Every, {u"ギビバイト"}, {}, Iec},
    {u"TiB", Every, {u"テビバイト"}, {}, Iec},
    {u"PiB", Every, {u"ペビバイト"}, {}, Iec},
    {u"bit", Every, {u"ビット"}, {}, Dict},
    {u"kbit", Every, {u"キロビット"}, {}, Dict},
    {u"Mbit", Every, {u"メガビット"}, {}, Dict},
    {u"Gbit", Every, {u"ギガビット"}, {}, Dict},
    // 放射能
    {u"Bq", Every, {u"ベクレル"}, {}, Law},
    {u"kBq", Every, {u"キロベクレル"}, {}, Law},
    {u"MBq", Every, {u"メガベクレル"}, {}, Law},
    {u"GBq", Every, {u"ギガベクレル"}, {}, Law},
    {u"Ci", Every, {u"キュリー"}, {}, Dict},
    {u"mCi", Every, {u"ミリキュリー"}, {}, Dict},
    {u"μCi", Every, {u"マイクロキュリー"}, {}, Dict},
};

// The measure words a group's name may begin with, in the order of Measure's bits.
constexpr const char16_t* MeasureWords[] = {u"長さ", u"面積", u"体積", u"質量", u"時間", u"角度"};
// Taken from the word list, so the loops and the array of lists below follow it when a word is
// added.
constexpr int MeasureCount = int(std::size(MeasureWords));
// Six words give (1 << 6) - 1 = 63, the value of EveryMeasure, so a measure added without its
// word, or a word without its measure, stops the build. This compares the number of words only;
// keeping them in bit order is up to whoever edits the list.
static_assert(EveryMeasure == (1u << MeasureCount) - 1);

// The forms of each name, for each single measure (by bit number) and, last, for every measure.
using FormsByMeasure = std::array<std::vector<SaidForm>, MeasureCount + 1>;

// Gives the index into FormsByMeasure: Length (1) is 0, Angle (32) is 5 and EveryMeasure (63) is
// 6, the last place.
int measureSlot(Measures measure)
{
    // EveryMeasure has to be tested first, since its lowest set bit is Length's and counting zeros
    // would give 0. Otherwise the argument must be a single bit: Time | Angle would give 4, the
    // place of Time alone, and zero would give 32, past the end of the array.
    return measure == EveryMeasure ? MeasureCount : std::countr_zero(measure);
}

using RowsByName = QHash<QString, std::vector<const SaidNames*>>;

// Collects the rows under their names' compatibility forms, so that a unit written m² in a data
// file meets the row m2. The pointers lead into SaidList, which has static storage and outlives
// the hash.
RowsByName rowsByName()
{
    RowsByName rows;
    // Rows of one name keep their table order here, and that order decides the order of the
    // results: m2 gives 平方メートル before 平米.
    for (const SaidNames& row : SaidList)
        rows[compatibilityForm(row.name)].push_back(&row);
    return rows;
}

// Builds the list of one name in one measure in two passes, the name's own readings and then its
// aliases. 町 as an area gives ちょう and ちょうぶ without an alias, then 町歩 and its reading ちょうぶ, both
// with the alias 町歩. Repeated texts are kept; the functions that return string lists drop them.
std::vector<SaidForm> formsOf(const RowsByName& rows, const QString& key, Measures measure)
{
    std::vector<SaidForm> forms;
    // Calls visit for each row of the name that covers the measure, in table order. A name without
    // rows is an ordinary case: メートル is an alias and has no row of its own.
    const auto forEachRow = [&](const QString& name, auto visit) {
        const auto found = rows.constFind(name);
        if (found == rows.constEnd())
            return;
        for (const SaidNames* row : *found) {
            // For 分 as a length the measure is 1. The row for Time | Angle has the mask 48, and 48
            // & 1 is 0, so ふん is left out and ぶ stays. With EveryMeasure all three rows of 分 pass.
            if ((row->measures & measure) != 0)
                visit(*row);
        }
    };
    // The second argument says on whose behalf a reading is recorded: empty for the unit's own
    // name, otherwise the alias that led to it.
    const auto addReadings = [&](const QString& name, const QString& alias) {
        forEachRow(name, [&](const SaidNames& row) {
            for (const char16_t* reading : row.readings) {
                if (reading)
                    forms.push_back({searchFold(reading), alias});
            }
        });
    };
    // The name's own readings must come before the aliases. searchUnits replaces its best form
    // only by a strictly better rank, so たん finds 段(反) by its own reading and not through 反.
    addReadings(key, QString());
    forEachRow(key, [&](const SaidNames& row) {
        for (const char16_t* alias : row.aliases) {
            if (!alias)
                continue;
            const QString name = QString::fromUtf16(alias);
            // The folded text is what a search compares, the unfolded one is what is shown and
            // compared exactly: メートル is kept as めーとる beside メートル.
            forms.push_back({searchFold(name), name});
            // Follows the alias to its readings but not to its own aliases, so the walk ends after
            // one step. The alias's rows pass the same measure filter as the name's.
            addReadings(compatibilityForm(name), name);
        }
    });
    return forms;
}

// Every name's forms for every measure, built once, whole.
const QHash<QString, FormsByMeasure>& formsByName()
{
    // Initialised on the first call, with other threads waiting until it is complete. Nothing
    // modifies it later, and the references handed out by saidForms depend on that.
    static const QHash<QString, FormsByMeasure> byName = [] {
        const RowsByName rows = rowsByName();
        QHash<QString, FormsByMeasure> list;
        for (auto row = rows.constBegin(); row != rows.constEnd(); ++row) {
            // This reference is used only within the current pass, because inserting the next key
            // may move the entries of the hash.
            FormsByMeasure& forms = list[row.key()];
            // The place in the array is also the bit number of the measure. A list may stay empty:
            // 分 has no row for an area.
            for (int slot = 0; slot < MeasureCount; ++slot)
                forms[std::size_t(slot)] = formsOf(rows, row.key(), 1u << slot);
            // Collected afresh instead of joining the six lists, which would repeat a row covering
            // every measure six times. 分 gives ふん, ぶ, ふん, ぶ here.
            forms[MeasureCount] = formsOf(rows, row.key(), EveryMeasure);
        }
        return list;
    }();
    return byName;
}

} // namespace

// Compares the start of the name as it is given, without folding. An empty name, like any name
// that starts with none of the words, falls through to EveryMeasure.
Measures measureOfGroup(QStringView groupName)
{
    for (int slot = 0; slot < MeasureCount; ++slot) {
        // The word's position is its bit number: 長さ(尺貫法) stops at 0 and gives 1, a name starting
        // with 体積 stops at 2 and gives 4.
        if (groupName.startsWith(QStringView(MeasureWords[slot])))
            return 1u << slot;
    }
    return EveryMeasure;
}

// The caller must pass the compatibility form; a full-width ｍ would not be found. A name the table
// lacks and a name with nothing in this measure both give an empty list. The reference stays valid
// while the program runs.
const std::vector<SaidForm>& saidForms(const QString& compatibleName, Measures measure)
{
    // Static so that a reference can be returned for an unknown name without pointing at a
    // temporary.
    static const std::vector<SaidForm> none;
    const QHash<QString, FormsByMeasure>& list = formsByName();
    const auto found = list.constFind(compatibleName);
    return found == list.constEnd() ? none : (*found)[std::size_t(measureSlot(measure))];
}

QStringList unitReadings(QStringView unitName, QStringView groupName)
{
    QStringList readings;
    // The list lives in static storage, so it does not matter that the temporary key is gone
    // before the loop body runs.
    for (const SaidForm& form : saidForms(compatibilityForm(unitName), measureOfGroup(groupName))) {
        // Forms with an alias are passed over, since りっぽうめーとる is a reading of 立方メートル and not of
        // m3. The test for repeats matters with EveryMeasure, where 分 holds ふん, ぶ, ふん, ぶ and
        // leaves ふん, ぶ.
        if (form.alias.isEmpty() && !readings.contains(form.folded))
            readings << form.folded;
    }
    return readings;
}

QStringList unitAliases(QStringView unitName, QStringView groupName)
{
    QStringList aliases;
    for (const SaidForm& form : saidForms(compatibilityForm(unitName), measureOfGroup(groupName))) {
        // An alias appears once for itself and once more for each of its readings. 段(反) holds 反,
        // 反, 段, 段 and leaves 反, 段.
        if (!form.alias.isEmpty() && !aliases.contains(form.alias))
            aliases << form.alias;
    }
    return aliases;
}

int unitCalled(const clsUnitGroup& group, const QString& name)
{
    // Own names are tried first, so a unit called 反 is taken even when another unit of the group
    // has 反 as an alias.
    if (const int named = group.unitNamed(name))
        return named;
    const QString wanted = foldFullWidthForms(name);
    const Measures measure = measureOfGroup(group.GroupName.stored());
    int called = 0;
    for (int u = 1; u <= group.UnitNumber; ++u) {
        const std::vector<SaidForm>& forms = saidForms(compatibilityForm(group.Get_UnitName(u).stored()), measure);
        // Compares the unfolded alias and not the folded text, so a reading such as めーとる names no
        // unit. A unit counts once here however many of its forms carry the alias.
        if (std::none_of(forms.begin(), forms.end(),
                         [&wanted](const SaidForm& form) { return !form.alias.isEmpty() && form.alias == wanted; }))
            continue;
        // In a group that holds both km and kg, キロ fits two units, and the caller gets the same 0
        // as for an unknown name.
        if (called != 0)
            return 0; // said for two units: it names none of them
        called = u;
    }
    return called;
}

} // namespace pelvarin
