#pragma once

#include <QString>

// Every text the core and the converter show to a user, each written once and named by what it says.
// The windows' own texts are in ui/common/Messages.h. Lines of a message are joined by CR LF.
namespace pelvarin::texts {

// The line end of the data file and of every message.
inline const QString CrLf = QStringLiteral("\r\n");

// A group of two units keeps both.
inline QString noMoreUnitsCanBeDeleted()
{
    return QStringLiteral("これ以上単位は削除できません");
}

// A factor of a group in the data file or an import file is not numeric text, or is 0.
inline QString errorHere3()
{
    return QStringLiteral("ここでエラー3");
}

// The first line of a group's text as Show gives it; the group's name follows.
inline QString groupNameIs()
{
    return QStringLiteral("GroupName is ");
}

inline QString readError()
{
    return QStringLiteral("読み込みエラーが発生しました");
}

// The program's folder has a name no path of the program can hold (not UTF-8): lineEnd, then the folder with
// each byte that does not decode shown as U+FFFD. CR LF in a window, LF on the converter's stderr.
inline QString programFolderUnusable(const QString& folderShown, const QString& lineEnd)
{
    return QStringLiteral("プログラムのフォルダ名を扱えません。") + lineEnd + folderShown;
}

inline QString alreadyRunning()
{
    return QStringLiteral("Pelvarin は既に起動しています。");
}

inline QString importFormatBad()
{
    return QStringLiteral("ファイルのフォーマットが不正です");
}

inline QString fileCouldNotBeOpened()
{
    return QStringLiteral("ファイルを開けませんでした。");
}

// The value to convert is not numeric text.
inline QString valueNotNumeric()
{
    return QStringLiteral("変換前の数値には数値を入れてください。");
}

// The product is not a finite number, or is 0 although the value was not.
inline QString resultOutOfRange()
{
    return QStringLiteral("変換結果が数値の範囲を超えました。");
}

// The converter's refusals of a group or unit named on its command line.
inline QString noSuchGroup(const QString& group)
{
    return QStringLiteral("単位グループが見つかりません: ") + group;
}

inline QString groupLacksUnit(const QString& group, const QString& unit)
{
    return QStringLiteral("単位グループ ") + group + QStringLiteral(" に単位 ") + unit +
           QStringLiteral(" がありません");
}

} // namespace pelvarin::texts
