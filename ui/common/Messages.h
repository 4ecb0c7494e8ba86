#pragma once

#include "core/Texts.h"
#include "core/model/GroupTable.h"
#include "core/model/clsUnitGroup.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Every text the windows show, each written once and named by what it says (the core's texts are in
// core/Texts.h, the converter's own in cli/ConverterTexts.h). Each is a Catalogue::tr call with the whole Japanese
// text, looked up in the one catalogue as core/Texts.h says; lines of a message are joined by CR LF.
namespace pelvarin::messages {

using texts::Catalogue;
using texts::CrLf;

// A path as messages show it: the platform's separators.
inline QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The table holds at most GroupTable::MaxGroups groups; adding, combining and importing stop there.
inline QString tooManyGroups()
{
    return Catalogue::tr("これ以上単位グループは追加できません");
}

inline QString badGroupName()
{
    return Catalogue::tr("単位グループ名が不正です\r\n"
                         "単位グループ名にカンマ(,)は使用できません\r\n"
                         "単位グループ名は%1文字までです")
        .arg(clsUnitGroup::GroupNameMaxLength);
}

inline QString badUnitName()
{
    return Catalogue::tr("単位名が不正です\r\n"
                         "単位名にカンマ(,)は使用できません\r\n"
                         "単位名は%1文字までです")
        .arg(clsUnitGroup::UnitNameMaxLength);
}

// For the dialogs that take a group name and unit names at once.
inline QString badGroupOrUnitNames()
{
    return Catalogue::tr("単位グループ名又は単位名が不正です\r\n"
                         "単位グループ名・単位名にカンマ(,)は使用できません\r\n"
                         "単位グループ名は%1文字、単位名は%2文字までです")
        .arg(QString::number(clsUnitGroup::GroupNameMaxLength), QString::number(clsUnitGroup::UnitNameMaxLength));
}

inline QString nonZeroValue()
{
    return Catalogue::tr("値を入力するところには0以外の数値を入れてください。");
}

// A factor whose number text would not read back would make the data file unreadable at the next
// start, so it is refused before the table changes.
inline QString factorOutOfRange()
{
    return Catalogue::tr("換算値が数値の範囲を超えるため登録できません。");
}

// The windows for daily use beside the main window.
inline QString searchWindowTitle()
{
    return Catalogue::tr("単位の検索");
}

inline QString searchLabel()
{
    return Catalogue::tr("単位名・単位グループ名");
}

inline QString searchResultsName()
{
    return Catalogue::tr("見つかった単位");
}

inline QString allUnitsWindowTitle()
{
    return Catalogue::tr("全単位の一覧");
}

inline QString allUnitsTableName()
{
    return Catalogue::tr("全単位の値");
}

inline QString unitColumn()
{
    return Catalogue::tr("単位");
}

inline QString valueColumn()
{
    return Catalogue::tr("値");
}

// A unit's name and its readings, as the all-units table's tooltip shows them: 坪（つぼ）, 分（ふん、ぶ）.
inline QString unitWithReadings(const QString& unit, const QStringList& readings)
{
    return Catalogue::tr("%1（%2）").arg(unit, readings.join(Catalogue::tr("、")));
}

// A unit found through one of its aliases, as the search window lists it, in the readings' form: 段(反)（反）.
inline QString unitWithAlias(const QString& unit, const QString& alias)
{
    return unitWithReadings(unit, {alias});
}

inline QString checkWindowTitle()
{
    return Catalogue::tr("データの整合性チェック");
}

inline QString checkFindingsLabel()
{
    return Catalogue::tr("矛盾する換算値 (グループ / 単位 / 比べた2つの値)");
}

inline QString noProblemsFound()
{
    return Catalogue::tr("問題はありません。");
}

inline QString closeButton()
{
    return Catalogue::tr("閉じる");
}

// Names a screen reader says for the mini window's controls, which have no label of their own: the
// main window's captions for the same controls.
inline QString groupListName()
{
    return Catalogue::tr("単位グループ");
}

inline QString prevUnitListName()
{
    return Catalogue::tr("変換前の単位");
}

inline QString afterUnitListName()
{
    return Catalogue::tr("変換後の単位");
}

// The mini window's "↓" button, by what it does; also its tooltip.
inline QString backToMainWindow()
{
    return Catalogue::tr("メインウィンドウに戻る");
}

// Names a screen reader says where a control's label would not tell it apart from its neighbour or
// would say something that goes stale. The editor's lists are named without their counts; the count
// is each list's description, and follows the caption.
inline QString registeredUnitsListName()
{
    return Catalogue::tr("登録単位");
}

inline QString registeredCountDescription(int count)
{
    return Catalogue::tr("登録数：%1").arg(count);
}

// The add-unit dialog's relation: per 1 new unit, [value] [existing unit].
inline QString valuePerNewUnitName()
{
    return Catalogue::tr("1 \"新規単位\" あたりの値");
}

inline QString existingUnitName()
{
    return Catalogue::tr("既存単位");
}

// The fixed "1" of "[1] 単位A → [v] 単位B" in the new-group and combine dialogs.
inline QString countOfUnitAName()
{
    return Catalogue::tr("単位Aの数");
}

// The batch-add dialog's row `number` (1 to 10): its name box, value box and existing-unit list.
inline QString newUnitRowName(int number)
{
    return Catalogue::tr("新規単位%1").arg(number);
}

inline QString newUnitRowValueName(int number)
{
    return Catalogue::tr("新規単位%1 の値").arg(number);
}

inline QString newUnitRowUnitName(int number)
{
    return Catalogue::tr("新規単位%1 の既存単位").arg(number);
}

// A control captioned with a group's or a unit's name, which may repeat, told apart by the group's or
// unit's number. Both arguments go in at once, so a "%2" in a name stays as it is.
inline QString groupAtPositionName(const QString& caption, int g)
{
    return Catalogue::tr("%1 (グループ %2)").arg(caption, QString::number(g));
}

inline QString unitAtPositionName(const QString& caption, int unit)
{
    return Catalogue::tr("%1 (単位 %2)").arg(caption, QString::number(unit));
}

// The editor and its dialogs.
inline QString tooManyUnits()
{
    return Catalogue::tr("これ以上単位は追加できません");
}

inline QString oneGroupCannotBeCombined()
{
    return Catalogue::tr("単位グループ数が1つでは結合できません");
}

inline QString noMoreGroupsCanBeDeleted()
{
    return Catalogue::tr("単位グループはこれ以上削除できません");
}

// How a question names a group: one line.
inline QString groupSummary(const QString& groupName, int unitCount)
{
    return Catalogue::tr(" 単位グループ名 : %1  登録単位数 : %2").arg(groupName, QString::number(unitCount));
}

inline QString deleteGroupQuestion(const QString& groupName, int unitCount)
{
    return groupSummary(groupName, unitCount) + CrLf + CrLf + Catalogue::tr(" この単位グループを削除しますか？") + CrLf;
}

inline QString deleteUnitsQuestion()
{
    return Catalogue::tr(" 現在選択されている単位を削除してよろしいですか？") + CrLf + CrLf;
}

// A failed write names the file and the system's reason, as a failed read does.
inline QString dataFileNotWritten(const QString& dataFilePath, const QString& reason)
{
    return Catalogue::tr("データファイルに書き込めませんでした。\r\n%1\r\n(%2)").arg(shownPath(dataFilePath), reason);
}

inline QString dataFileWritten()
{
    return Catalogue::tr("書き込みが完了しました");
}

// The main window's close, when the save failed.
inline QString quitWithoutSavingQuestion(const QString& dataFilePath, const QString& reason)
{
    return dataFileNotWritten(dataFilePath, reason) + CrLf + CrLf + Catalogue::tr("保存せずに終了しますか？");
}

// Asked before a save overwrites a data file that another program changed (or removed) since this one
// read or wrote it. No is the default: only Yes writes.
inline QString dataFileChangedOutside(const QString& dataFilePath)
{
    return Catalogue::tr("データファイルが他のプログラムによって変更されています。") + CrLf + shownPath(dataFilePath) +
           CrLf + CrLf + Catalogue::tr("上書きしますか？");
}

// The one line on stderr when the program ends with nobody to ask (a termination signal, a logout
// without interaction, no display).
inline QString dataFileNotWrittenLine(const QString& dataFilePath, const QString& reason)
{
    return Catalogue::tr("データファイルに書き込めませんでした: %1 (%2)").arg(shownPath(dataFilePath), reason);
}

inline QString dataFileChangedOutsideKeptLine(const QString& dataFilePath)
{
    return Catalogue::tr("データファイルが他のプログラムによって変更されているため、書き込みませんでした: %1")
        .arg(shownPath(dataFilePath));
}

// The data file could not be used at start: which file, and in parentheses the line where reading stopped
// or the system's reason (LoadResult::failureDetail).
inline QString startupReadError(const QString& dataFilePath, const QString& detail)
{
    return Catalogue::tr("読み込みエラーが発生しました\r\n%1\r\n(%2)").arg(shownPath(dataFilePath), detail);
}

// Neither the lock file beside the data file nor the lock on its folder could be had; the program starts.
inline QString lockFileNotMade(const QString& dataFilePath)
{
    return Catalogue::tr("ロックファイルを作成できません。") + CrLf + shownPath(dataFilePath);
}

inline QString missingDataFileQuestion(const QString& dataFilePath)
{
    return Catalogue::tr("データファイルが見つかりません。") + CrLf + shownPath(dataFilePath) + CrLf + CrLf +
           Catalogue::tr("標準の単位データで作成しますか？");
}

// The three unit entry dialogs.
inline QString fillEveryField()
{
    return Catalogue::tr("全ての項目を入力してください");
}

// Caption of the frame that names the group the units go into; the group's list text follows it.
inline QString groupFrameCaption(const QString& groupEntryText)
{
    return Catalogue::tr("登録する単位グループ : %1").arg(groupEntryText);
}

// "新規単位 1" … "新規単位10": the number takes two places, so a blank keeps the single-digit numbers in
// line with "新規単位10".
inline QString newUnitRowLabel(int number)
{
    return Catalogue::tr("新規単位%1").arg(number, 2);
}

inline QString inputMistake()
{
    return Catalogue::tr("入力ミスがあります");
}

inline QString enterUnitsToAdd()
{
    return Catalogue::tr("追加する単位を入力してください。");
}

inline QString onlyFirstUnitsAdded(int count)
{
    return Catalogue::tr("単位数が%1を超えるので最初の%2個だけ登録します")
        .arg(QString::number(clsUnitGroup::MaxUnits), QString::number(count));
}

inline QString unitsAdded(int count)
{
    return Catalogue::tr("%1個の新規単位を登録しました").arg(count);
}

inline QString combinedUnitsCut()
{
    return Catalogue::tr("両グループに登録されている単位の合計が%1個を超えるので\r\n"
                         "単位グループBの単位は一部登録されません")
        .arg(clsUnitGroup::MaxUnits);
}

// The rename dialog's caption and frame title for renaming groups (mode 1) or units (mode 2).
inline QString renameGroupsCaption()
{
    return Catalogue::tr("単位グループ名の変更");
}

inline QString renameUnitsCaption()
{
    return Catalogue::tr("単位名の変更");
}

// The editor's two count captions: ASCII space and parentheses, full-width colon.
inline QString groupCountCaption(int groupCount)
{
    return Catalogue::tr("単位グループ (登録数：%1)").arg(groupCount);
}

inline QString unitCountCaption(int unitCount)
{
    return Catalogue::tr("登録単位 (登録数：%1)").arg(unitCount);
}

// Import and export.
inline QString allFilesFilter()
{
    return Catalogue::tr("全てのファイル (*)");
}

inline QString importOfferQuestion(const QString& groupName, int unitCount)
{
    return Catalogue::tr("以下の単位グループが読み込まれました") + CrLf + groupSummary(groupName, unitCount) + CrLf +
           Catalogue::tr(" 登録しますか ?");
}

inline QString groupsImported(int taken)
{
    return Catalogue::tr(" 合計 %1 個のグループをインポートしました").arg(taken);
}

inline QString fileCouldNotBeOpened(const QString& path)
{
    return texts::fileCouldNotBeOpened() + CrLf + shownPath(path);
}

inline QString exportTitle()
{
    return Catalogue::tr("ファイルへのエクスポート");
}

inline QString fileNotWritten(const QString& path, const QString& reason)
{
    return Catalogue::tr("ファイルに書き込めませんでした。\r\n%1\r\n(%2)").arg(shownPath(path), reason);
}

inline QString exportWritten()
{
    return Catalogue::tr("ファイルへの書き込みが完了しました。");
}

// The about box: "<title>のﾊﾞｰｼﾞｮﾝ情報" and "ﾊﾞｰｼﾞｮﾝ " major.minor.revision, in half-width katakana.
inline QString aboutCaption(const QString& title)
{
    return Catalogue::tr("%1のﾊﾞｰｼﾞｮﾝ情報").arg(title);
}

// The about box's picture, for a screen reader.
inline QString programIconName(const QString& title)
{
    return Catalogue::tr("%1 のアイコン").arg(title);
}

inline QString versionCaption(int major, int minor, int revision)
{
    return Catalogue::tr("ﾊﾞｰｼﾞｮﾝ %1.%2.%3")
        .arg(QString::number(major), QString::number(minor), QString::number(revision));
}

// The message box's two answers.
inline QString yes()
{
    return Catalogue::tr("はい");
}

inline QString no()
{
    return Catalogue::tr("いいえ");
}

} // namespace pelvarin::messages
