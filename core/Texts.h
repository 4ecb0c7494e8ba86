#pragma once

#include <QCoreApplication>
#include <QString>

// Every text the core shows to a user, and those the windows and the converter share, each written once and
// named by what it says. The windows' own texts are in ui/common/Messages.h, the converter's own in
// cli/ConverterTexts.h. Lines of a message are joined by CR LF.
namespace pelvarin::texts {

// The one context of every catalogue text, the windows' and the converter's alike: Catalogue::tr("...")
// looks the Japanese up in the translation installed (none yet) and, with none, returns it unchanged.
// lupdate reads each Catalogue::tr call with a literal as a text of the context "pelvarin", so a text
// is written here, in ui/common/Messages.h or in cli/ConverterTexts.h, whole, in such a call; what varies in
// it is a %1, %2 argument, filled by one arg() call (which never rereads what it put in).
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

// The program's folder has a name no path of the program can hold (not UTF-8): lineEnd, then the folder with
// each byte that does not decode shown as U+FFFD. CR LF in a window, LF on the converter's stderr.
inline QString programFolderUnusable(const QString& folderShown, const QString& lineEnd)
{
    return Catalogue::tr("プログラムのフォルダ名を扱えません。") + lineEnd + folderShown;
}

// A file's path that cannot be carried exactly (paths::OutsideName): lineEnd, then the path with each byte
// that does not decode shown as U+FFFD. CR LF in a window, LF on the converter's stderr.
inline QString fileNameUnusable(const QString& pathShown, const QString& lineEnd)
{
    return Catalogue::tr("ファイル名を扱えません。") + lineEnd + pathShown;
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

// The value to convert is an expression that cannot be read from the character at position (1-based) on:
// the value's message, lineEnd (CR LF in a window, LF on the converter's stderr), then the place.
inline QString valueNotNumericAt(qsizetype position, const QString& lineEnd)
{
    return valueNotNumeric() + lineEnd + Catalogue::tr("（%1 文字目）").arg(position);
}

// The value to convert, or a number in it, is not 0 but lies below the smallest positive double.
inline QString valueTooSmall()
{
    return Catalogue::tr("変換前の数値が小さすぎます。");
}

// The value to convert, or a number in it, is beyond the range of a double (1e309, 1e305万).
inline QString valueTooLarge()
{
    return Catalogue::tr("変換前の数値が大きすぎます。");
}

// An expression in the value divides by 0.
inline QString divisionByZero()
{
    return Catalogue::tr("0 で割ることはできません。");
}

// An expression in the value beyond its length or its depth of parentheses (core/model/ValueExpression.h).
inline QString expressionTooLong()
{
    return Catalogue::tr("式が長すぎます。");
}

// The product is not a finite number, or is 0 although the value was not.
inline QString resultOutOfRange()
{
    return Catalogue::tr("変換結果が数値の範囲を超えました。");
}

// The check's finding for a data file that holds more than its count line says (the file's tail): from line
// firstLine on, nothing is read.
inline QString tailNotRead(int firstLine)
{
    return Catalogue::tr("データファイルの %1 行目から後ろは、1 行目の単位グループ数を超えるため読まれていません。")
        .arg(firstLine);
}

// Where reading a file stopped.
inline QString lineNumber(int line)
{
    return Catalogue::tr("%1 行目").arg(line);
}

// The common causes of a failed file operation, as the system's reasons (core/files/SystemReason.h) word them.
inline QString reasonNoSuchFile()
{
    return Catalogue::tr("そのようなファイルやディレクトリはありません");
}

inline QString reasonPermissionDenied()
{
    return Catalogue::tr("アクセスが拒否されました");
}

inline QString reasonIsADirectory()
{
    return Catalogue::tr("ディレクトリです");
}

inline QString reasonReadOnlyFileSystem()
{
    return Catalogue::tr("読み込み専用のファイルシステムです");
}

inline QString reasonNoSpace()
{
    return Catalogue::tr("デバイスに空き領域がありません");
}

inline QString reasonNameTooLong()
{
    return Catalogue::tr("ファイル名が長すぎます");
}

inline QString reasonTooManyLinks()
{
    return Catalogue::tr("リンクが多すぎます");
}

// A symbolic link that leads back to itself, or too many of them on the way.
inline QString reasonLinkLoop()
{
    return Catalogue::tr("シンボリックリンクの階層が多すぎます");
}

// Windows: another program holds the file open (an editor, a virus scanner, a backup).
inline QString reasonFileInUse()
{
    return Catalogue::tr("ファイルは別のプログラムが使用中です");
}

// A path that names a directory, a FIFO, a device or a socket (after links are followed) is never opened.
inline QString reasonNotRegularFile()
{
    return Catalogue::tr("通常のファイルではありません");
}

// The writer's own reasons for a failed write.
inline QString reasonDataNotPrepared()
{
    return Catalogue::tr("書き込むデータを用意できませんでした");
}

// A file written in place keeps its old bytes in memory, to put them back on a failure.
inline QString reasonFileTooLargeToKeep()
{
    return Catalogue::tr("ファイルが大きすぎます");
}

inline QString reasonFileChangedWhileRead()
{
    return Catalogue::tr("読み込み中にファイルが変更されました");
}

// A failed write in place whose old bytes could not be put back either.
inline QString reasonOldBytesNotRestored(const QString& reason, const QString& restoreReason)
{
    return Catalogue::tr("%1 (元の内容に戻せませんでした: %2)").arg(reason, restoreReason);
}

inline QString reasonFolderNotCreated(const QString& folder)
{
    return Catalogue::tr("フォルダを作成できませんでした: %1").arg(folder);
}

inline QString reasonNoBundledData()
{
    return Catalogue::tr("組み込みの単位データがありません");
}

} // namespace pelvarin::texts
