#include "core/uses/UnitReadings.h"

#include "core/uses/UnitSearch.h"

#include <QHash>

namespace pelvarin {

namespace {

struct NameReadings
{
    const char16_t* name;
    const char16_t* readings[2];
};

// Each reading is the everyday one under which the general Japanese dictionaries (国語辞典: 広辞苑,
// 大辞林, 大辞泉) give the word as a unit, the headword's kana; where the dictionaries give two in use for
// the unit, both stand (分: ふん of time and angle, ぶ of length and mass). A name made of such a word and
// a prefix or a per-unit is read as it is spoken, the prefix in its own kana: ミリ秒 みりびょう, 度/s
// どまいびょう. The list covers every name with a kanji in the bundled data, and the common names a user
// adds that the bundled data leaves out (畳 and 帖, which have no legal size; 反; the older 浬).
constexpr NameReadings ReadingList[] = {
    // 長さ
    {u"海里", {u"かいり"}},
    {u"浬", {u"かいり"}},
    {u"光年", {u"こうねん"}},
    {u"尺", {u"しゃく"}},
    {u"寸", {u"すん"}},
    {u"分", {u"ふん", u"ぶ"}},
    {u"間", {u"けん"}},
    {u"丈", {u"じょう"}},
    {u"町", {u"ちょう"}},
    {u"里", {u"り"}},
    {u"厘", {u"りん"}},
    {u"毛", {u"もう"}},
    {u"尋", {u"ひろ"}},
    {u"鯨尺", {u"くじらじゃく"}},
    {u"鯨尺寸", {u"くじらじゃくすん"}},
    // 面積
    {u"坪", {u"つぼ"}},
    {u"畳", {u"じょう"}},
    {u"帖", {u"じょう"}},
    {u"畝", {u"せ"}},
    {u"段(反)", {u"たん"}},
    {u"段", {u"たん"}},
    {u"反", {u"たん"}},
    {u"歩", {u"ぶ"}},
    {u"町歩", {u"ちょうぶ"}},
    {u"平米", {u"へいべい"}},
    // 体積
    {u"合", {u"ごう"}},
    {u"勺", {u"しゃく"}},
    {u"升", {u"しょう"}},
    {u"斗", {u"と"}},
    {u"石", {u"こく"}},
    {u"立米", {u"りゅうべい"}},
    // 質量
    {u"貫", {u"かん"}},
    {u"匁", {u"もんめ"}},
    {u"斤", {u"きん"}},
    // 時間
    {u"秒", {u"びょう"}},
    {u"ミリ秒", {u"みりびょう"}},
    {u"マイクロ秒", {u"まいくろびょう"}},
    {u"ナノ秒", {u"なのびょう"}},
    {u"時間", {u"じかん"}},
    {u"時", {u"じ"}},
    {u"日", {u"にち"}},
    {u"週", {u"しゅう"}},
    {u"年", {u"ねん"}},
    {u"年(365日)", {u"ねん"}},
    {u"年(ユリウス)", {u"ねん"}},
    // 速さ、角度、回転数、流量、仕事率
    {u"光速", {u"こうそく"}},
    {u"度", {u"ど"}},
    {u"回転", {u"かいてん"}},
    {u"度/s", {u"どまいびょう"}},
    {u"m3/日", {u"りっぽうめーとるまいにち"}},
    {u"馬力", {u"ばりき"}},
};

// Keyed by the folded name, as the search compares names: a name typed in another width or kana finds
// the same entry.
const QHash<QString, QStringList>& readingsByFoldedName()
{
    static const QHash<QString, QStringList> byName = [] {
        QHash<QString, QStringList> list;
        for (const NameReadings& entry : ReadingList) {
            QStringList& readings = list[searchFold(entry.name)];
            for (const char16_t* reading : entry.readings) {
                if (reading)
                    readings << QString::fromUtf16(reading);
            }
        }
        return list;
    }();
    return byName;
}

} // namespace

const QStringList& readingsOfFoldedName(const QString& foldedName)
{
    static const QStringList none;
    const QHash<QString, QStringList>& list = readingsByFoldedName();
    const auto found = list.constFind(foldedName);
    return found == list.constEnd() ? none : *found;
}

QStringList unitReadings(QStringView unitName)
{
    return readingsOfFoldedName(searchFold(unitName));
}

} // namespace pelvarin
