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

// The check's finding for a data file that holds more than its count line says (the file's tail): from line
// firstLine on, nothing is read.
inline QString tailNotRead(int firstLine)
{
    return Catalogue::tr("データファイルの %1 行目から後ろは、1 行目の単位グループ数を超えるため読まれていません。")
        .arg(firstLine);
}

inline QString noGroupHoldsUnit(const QString& unit)
{
    return Catalogue::tr("単位 %1 を含む単位グループがありません").arg(unit);
}

inline QString noGroupHoldsBothUnits(const QString& from, const QString& to)
{
    return Catalogue::tr("単位 %1 と %2 を両方含む単位グループがありません").arg(from, to);
}

inline QString noUnitMatches(const QString& text)
{
    return Catalogue::tr("一致する単位がありません: %1").arg(text);
}

// The converter's one line for a data file it could not use: the path, and in parentheses the line where
// reading stopped or the reason.
inline QString converterReadError(const QString& path, const QString& detail)
{
    return Catalogue::tr("読み込みエラーが発生しました: %1 (%2)").arg(path, detail);
}

// Where reading a file stopped.
inline QString lineNumber(int line)
{
    return Catalogue::tr("%1 行目").arg(line);
}

// The converter's output did not reach its reader (a full disk, a closed stdout).
inline QString outputNotWritten(const QString& reason)
{
    return Catalogue::tr("出力に書き込めませんでした: %1").arg(reason);
}

inline QString converterVersion(const QString& version)
{
    return Catalogue::tr("pelvarin-convert %1").arg(version);
}

// The converter's usage. The synopsis, the terms and the examples come from its table of commands; these
// are the texts beside them. A text of several lines continues in the column of its first line.
inline QString usageHeading()
{
    return Catalogue::tr("使い方:");
}

inline QString helpConversion()
{
    return Catalogue::tr("VALUE を単位 FROM から単位 TO に変換し、変換結果の行を表示します。\n"
                         "VALUE は数値の直後に 万・億・兆 を付けてもよく (1.5万、-3万)、全角の数字も使えます。");
}

inline QString helpData()
{
    return Catalogue::tr("単位データファイル (既定: --where が示すファイル)");
}

inline QString helpGroup()
{
    return Catalogue::tr("この単位グループで変換する (既定: FROM と TO を両方含む最初の単位グループ)");
}

inline QString helpAllUnits()
{
    return Catalogue::tr("VALUE を UNIT の単位グループのすべての単位に変換して 1 行ずつ表示し、\n"
                         "続けてグループが持つ単位の組の複合表記 (3尺3寸、5 ft 10.87 in、1時間30分) を\n"
                         "1 行ずつ表示する (既定のグループ: UNIT を含む最初の単位グループ)");
}

inline QString helpSearch()
{
    return Catalogue::tr("TEXT を名前に含む単位 (グループ名に含むときはそのグループの全単位) を\n"
                         "「グループ名<TAB>単位名」で表示する (全角・半角、大文字・小文字、\n"
                         "カタカナ・ひらがなを区別しない。単位は読みでも見つかる: つぼ で 坪)");
}

inline QString helpCheck()
{
    return Catalogue::tr("換算値の矛盾 (対角が 1 でない、往復の積が 1 でない、3 単位の積が合わない)\n"
                         "を「グループ<TAB>単位<TAB>単位[<TAB>単位]<TAB>値<TAB>値」で表示する");
}

// defaultTolerance: the default as the user would type it.
inline QString helpTolerance(const QString& defaultTolerance)
{
    return Catalogue::tr("--check の許容誤差 (正の数値、既定: %1)").arg(defaultTolerance);
}

inline QString helpListGroups()
{
    return Catalogue::tr("単位グループごとに、グループ名と単位名をタブで区切って表示する");
}

inline QString helpListGroup()
{
    return Catalogue::tr("その単位グループの行をデータファイルにあるとおりに表示する");
}

// rules: the names of the rules, as --where prints them.
inline QString helpWhere(const QString& rules)
{
    return Catalogue::tr("使う単位データファイルのパスと、それを選んだ規則をタブで区切って表示する\n"
                         "(%1)")
        .arg(rules);
}

inline QString helpEndOfOptions()
{
    return Catalogue::tr("これより後の引数はオプションとして扱わない");
}

inline QString helpHelp()
{
    return Catalogue::tr("この説明を表示する");
}

inline QString helpVersion()
{
    return Catalogue::tr("バージョンを表示する");
}

inline QString usageExamplesHeading()
{
    return Catalogue::tr("例:");
}

inline QString usageExitCodes()
{
    return Catalogue::tr("終了コード:\n"
                         "  0  成功 (変換・一覧・検索ができた、--check で問題がなかった)\n"
                         "  1  データファイルがない・読めない・不正、出力に書き込めなかった、\n"
                         "     またはプログラムのフォルダ名を扱えない\n"
                         "  2  引数の誤り、見つからない単位グループ・単位、数値でない値、範囲を超えた結果、\n"
                         "     --search で一致する単位がない\n"
                         "  3  --check で矛盾が見つかった\n");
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
