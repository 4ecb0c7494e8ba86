#pragma once

#include <QCoreApplication>
#include <QString>

// Every text the core and the converter show to a user, each written once and named by what it says.
// The windows' own texts are in ui/common/Messages.h. Lines of a message are joined by CR LF.
namespace pelvarin::texts {

// The one context of every catalogue text, the windows' and the converter's alike: Catalogue::tr("...")
// looks the Japanese up in the translation installed (none yet) and, with none, returns it unchanged.
// lupdate reads each Catalogue::tr call with a literal as a text of the context "pelvarin", so a text
// is written here or in Messages.h, whole, in such a call; what varies in it is a %1, %2 argument,
// filled by one arg() call (which never rereads what it put in).
struct Catalogue
{
    Q_DECLARE_TR_FUNCTIONS(pelvarin)
};

// The line end of the data file and of every message.
inline const QString CrLf = QStringLiteral("\r\n");

// A group of two units keeps both.
inline QString noMoreUnitsCanBeDeleted()
{
    return Catalogue::tr("これ以上単位は削除できません");
}

// A factor of a group in the data file or an import file is not numeric text, or is 0.
inline QString errorHere3()
{
    return Catalogue::tr("ここでエラー3");
}

// The first line of a group's text as Show gives it.
inline QString groupNameLine(const QString& groupName)
{
    return Catalogue::tr("GroupName is %1").arg(groupName);
}

inline QString readError()
{
    return Catalogue::tr("読み込みエラーが発生しました");
}

// The program's folder has a name no path of the program can hold (not UTF-8): lineEnd, then the folder with
// each byte that does not decode shown as U+FFFD. CR LF in a window, LF on the converter's stderr.
inline QString programFolderUnusable(const QString& folderShown, const QString& lineEnd)
{
    return Catalogue::tr("プログラムのフォルダ名を扱えません。") + lineEnd + folderShown;
}

inline QString alreadyRunning()
{
    return Catalogue::tr("Pelvarin は既に起動しています。");
}

inline QString importFormatBad()
{
    return Catalogue::tr("ファイルのフォーマットが不正です");
}

inline QString fileCouldNotBeOpened()
{
    return Catalogue::tr("ファイルを開けませんでした。");
}

// The value to convert is not numeric text.
inline QString valueNotNumeric()
{
    return Catalogue::tr("変換前の数値には数値を入れてください。");
}

// The product is not a finite number, or is 0 although the value was not.
inline QString resultOutOfRange()
{
    return Catalogue::tr("変換結果が数値の範囲を超えました。");
}

// The converter's refusals of a group or unit named on its command line.
inline QString noSuchGroup(const QString& group)
{
    return Catalogue::tr("単位グループが見つかりません: %1").arg(group);
}

inline QString groupLacksUnit(const QString& group, const QString& unit)
{
    return Catalogue::tr("単位グループ %1 に単位 %2 がありません").arg(group, unit);
}

} // namespace pelvarin::texts
