#pragma once

#include "core/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

// Every text the windows show, each written once and named by what it says (the core's and the
// converter's texts are in core/Texts.h). Lines of a message are joined by CR LF.
namespace pelvarin::messages {

using texts::CrLf;

// Every window text is built through here, so that a translation catalogue installed later is looked
// up in this one place and no window changes. With none installed the text is the Japanese itself.
inline QString windowText(const char* japanese)
{
    return QCoreApplication::translate("pelvarin", japanese);
}

// A path as messages show it: the platform's separators; the system's English reason is not shown.
inline QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The table holds at most 50 groups; adding, combining and importing stop there.
inline QString tooManyGroups()
{
    return windowText("これ以上単位グループは追加できません");
}

inline QString badGroupName()
{
    return windowText("単位グループ名が不正です\r\n"
                      "単位グループ名にカンマ(,)は使用できません\r\n"
                      "単位グループ名は14文字までです");
}

inline QString badUnitName()
{
    return windowText("単位名が不正です\r\n"
                      "単位名にカンマ(,)は使用できません\r\n"
                      "単位名は8文字までです");
}

// For the dialogs that take a group name and unit names at once.
inline QString badGroupOrUnitNames()
{
    return windowText("単位グループ名又は単位名が不正です\r\n"
                      "単位グループ名・単位名にカンマ(,)は使用できません\r\n"
                      "単位グループ名は14文字、単位名は8文字までです");
}

inline QString nonZeroValue()
{
    return windowText("値を入力するところには0以外の数値を入れてください。");
}

// A factor whose number text would not read back would make the data file unreadable at the next
// start, so it is refused before the table changes.
inline QString factorOutOfRange()
{
    return windowText("換算値が数値の範囲を超えるため登録できません。");
}

// The windows for daily use beside the main window.
inline QString searchWindowTitle()
{
    return windowText("単位の検索");
}

inline QString searchLabel()
{
    return windowText("単位名・単位グループ名");
}

inline QString searchResultsName()
{
    return windowText("見つかった単位");
}

inline QString allUnitsWindowTitle()
{
    return windowText("全単位の一覧");
}

inline QString allUnitsTableName()
{
    return windowText("全単位の値");
}

inline QString unitColumn()
{
    return windowText("単位");
}

inline QString valueColumn()
{
    return windowText("値");
}

// A unit's name and its readings, as the all-units table's tooltip shows them: 坪（つぼ）, 分（ふん、ぶ）.
inline QString unitWithReadings(const QString& unit, const QStringList& readings)
{
    return windowText("%1（%2）").arg(unit, readings.join(windowText("、")));
}

inline QString checkWindowTitle()
{
    return windowText("データの整合性チェック");
}

inline QString checkFindingsLabel()
{
    return windowText("矛盾する換算値 (グループ / 単位 / 比べた2つの値)");
}

inline QString noProblemsFound()
{
    return windowText("問題はありません。");
}

inline QString closeButton()
{
    return windowText("閉じる");
}

// Names a screen reader says for the mini window's controls, which have no label of their own: the
// main window's captions for the same controls.
inline QString groupListName()
{
    return windowText("単位グループ");
}

inline QString prevUnitListName()
{
    return windowText("変換前の単位");
}

inline QString afterUnitListName()
{
    return windowText("変換後の単位");
}

// The editor and its dialogs.
inline QString tooManyUnits()
{
    return windowText("これ以上単位は追加できません");
}

inline QString oneGroupCannotBeCombined()
{
    return windowText("単位グループ数が1つでは結合できません");
}

inline QString noMoreGroupsCanBeDeleted()
{
    return windowText("単位グループはこれ以上削除できません");
}

// " 単位グループ名 : " name "  登録単位数 : " n: how a question names a group.
inline QString groupSummary(const QString& groupName, int unitCount)
{
    return windowText(" 単位グループ名 : ") + groupName + windowText("  登録単位数 : ") + QString::number(unitCount);
}

inline QString deleteGroupQuestion(const QString& groupName, int unitCount)
{
    return groupSummary(groupName, unitCount) + CrLf + CrLf + windowText(" この単位グループを削除しますか？") + CrLf;
}

inline QString deleteUnitsQuestion()
{
    return windowText(" 現在選択されている単位を削除してよろしいですか？") + CrLf + CrLf;
}

inline QString dataFileNotWritten(const QString& dataFilePath)
{
    return windowText("データファイルに書き込めませんでした。") + CrLf + shownPath(dataFilePath);
}

inline QString dataFileWritten()
{
    return windowText("書き込みが完了しました");
}

// The main window's close, when the save failed.
inline QString quitWithoutSavingQuestion(const QString& dataFilePath)
{
    return dataFileNotWritten(dataFilePath) + CrLf + CrLf + windowText("保存せずに終了しますか？");
}

// Asked before a save overwrites a data file that another program changed (or removed) since this one
// read or wrote it. No is the default: only Yes writes.
inline QString dataFileChangedOutside(const QString& dataFilePath)
{
    return windowText("データファイルが他のプログラムによって変更されています。") + CrLf + shownPath(dataFilePath) +
           CrLf + CrLf + windowText("上書きしますか？");
}

// The one line on stderr when the program ends with nobody to ask (a termination signal, a logout
// without interaction, no display).
inline QString dataFileNotWrittenLine(const QString& dataFilePath, const QString& reason)
{
    return windowText("データファイルに書き込めませんでした: ") + shownPath(dataFilePath) + QStringLiteral(" (") +
           reason + u')';
}

inline QString dataFileChangedOutsideKeptLine(const QString& dataFilePath)
{
    return windowText("データファイルが他のプログラムによって変更されているため、書き込みませんでした: ") +
           shownPath(dataFilePath);
}

inline QString missingDataFileQuestion(const QString& dataFilePath)
{
    return windowText("データファイルが見つかりません。") + CrLf + shownPath(dataFilePath) + CrLf + CrLf +
           windowText("標準の単位データで作成しますか？");
}

// The three unit entry dialogs.
inline QString fillEveryField()
{
    return windowText("全ての項目を入力してください");
}

// Caption of the frame that names the group the units go into; the group's list text follows it.
inline QString groupFrameCaption(const QString& groupEntryText)
{
    return windowText("登録する単位グループ : ") + groupEntryText;
}

// "新規単位 1" … "新規単位10": one blank keeps the single-digit numbers in line with "新規単位10".
inline QString newUnitRowLabel(int number)
{
    return windowText(number < 10 ? "新規単位 " : "新規単位") + QString::number(number);
}

inline QString inputMistake()
{
    return windowText("入力ミスがあります");
}

inline QString enterUnitsToAdd()
{
    return windowText("追加する単位を入力してください。");
}

inline QString onlyFirstUnitsAdded(int count)
{
    return windowText("単位数が50を超えるので最初の") + QString::number(count) + windowText("個だけ登録します");
}

inline QString unitsAdded(int count)
{
    return QString::number(count) + windowText("個の新規単位を登録しました");
}

inline QString combinedUnitsCut()
{
    return windowText("両グループに登録されている単位の合計が"
                      "50個を超えるので\r\n"
                      "単位グループBの単位は一部登録されません");
}

// The rename dialog's caption and frame title for renaming groups (mode 1) or units (mode 2).
inline QString renameGroupsCaption()
{
    return windowText("単位グループ名の変更");
}

inline QString renameUnitsCaption()
{
    return windowText("単位名の変更");
}

// The editor's two count captions: ASCII space and parentheses, full-width colon.
inline QString groupCountCaption(int groupCount)
{
    return windowText("単位グループ (登録数：") + QString::number(groupCount) + QLatin1Char(')');
}

inline QString unitCountCaption(int unitCount)
{
    return windowText("登録単位 (登録数：") + QString::number(unitCount) + QLatin1Char(')');
}

// Import and export.
inline QString allFilesFilter()
{
    return windowText("全てのファイル (*)");
}

inline QString importOfferQuestion(const QString& groupName, int unitCount)
{
    return windowText("以下の単位グループが読み込まれました") + CrLf + groupSummary(groupName, unitCount) + CrLf +
           windowText(" 登録しますか ?");
}

inline QString groupsImported(int taken)
{
    return windowText(" 合計 ") + QString::number(taken) + windowText(" 個のグループをインポートしました");
}

inline QString fileCouldNotBeOpened(const QString& path)
{
    return texts::fileCouldNotBeOpened() + CrLf + shownPath(path);
}

inline QString exportTitle()
{
    return windowText("ファイルへのエクスポート");
}

inline QString fileNotWritten(const QString& path)
{
    return windowText("ファイルに書き込めませんでした。") + CrLf + shownPath(path);
}

inline QString exportWritten()
{
    return windowText("ファイルへの書き込みが完了しました。");
}

// The about box: "<title>のﾊﾞｰｼﾞｮﾝ情報" and "ﾊﾞｰｼﾞｮﾝ " major.minor.revision, in half-width katakana.
inline QString aboutCaption(const QString& title)
{
    return title + windowText("のﾊﾞｰｼﾞｮﾝ情報");
}

inline QString versionCaption(int major, int minor, int revision)
{
    return windowText("ﾊﾞｰｼﾞｮﾝ ") + QString::number(major) + u'.' + QString::number(minor) + u'.' +
           QString::number(revision);
}

// The message box's two answers.
inline QString yes()
{
    return windowText("はい");
}

inline QString no()
{
    return windowText("いいえ");
}

} // namespace pelvarin::messages
