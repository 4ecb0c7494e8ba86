#pragma once

#include <QDir>
#include <QString>

// Texts that several windows show word for word. Lines of a message are joined by CR LF.
namespace pelvarin::messages {

// The table holds at most 50 groups; adding, combining and importing stop there.
inline QString tooManyGroups()
{
    return QStringLiteral("これ以上単位グループは追加できません");
}

inline QString badGroupName()
{
    return QStringLiteral("単位グループ名が不正です\r\n"
                          "単位グループ名にカンマ(,)は使用できません\r\n"
                          "単位グループ名は14文字までです");
}

inline QString badUnitName()
{
    return QStringLiteral("単位名が不正です\r\n"
                          "単位名にカンマ(,)は使用できません\r\n"
                          "単位名は8文字までです");
}

// For the dialogs that take a group name and unit names at once.
inline QString badGroupOrUnitNames()
{
    return QStringLiteral("単位グループ名又は単位名が不正です\r\n"
                          "単位グループ名・単位名にカンマ(,)は使用できません\r\n"
                          "単位グループ名は14文字、単位名は8文字までです");
}

inline QString nonZeroValue()
{
    return QStringLiteral("値を入力するところには0以外の数値を入れてください。");
}

// A factor whose number text would not read back would make the data file unreadable at the next
// start, so it is refused before the table changes.
inline QString factorOutOfRange()
{
    return QStringLiteral("換算値が数値の範囲を超えるため登録できません。");
}

// The data file's path as messages show it.
inline QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

inline QString dataFileNotWritten(const QString& dataFilePath)
{
    return QStringLiteral("データファイルに書き込めませんでした。\r\n") + shownPath(dataFilePath);
}

// Asked before a save overwrites a data file that another program changed (or removed) since this one
// read or wrote it. No is the default: only Yes writes.
inline QString dataFileChangedOutside(const QString& dataFilePath)
{
    return QStringLiteral("データファイルが他のプログラムによって変更されています。\r\n") + shownPath(dataFilePath) +
           QStringLiteral("\r\n\r\n上書きしますか？");
}

// The one line on stderr when the program ends with nobody to ask (a termination signal, a logout
// without interaction, no display).
inline QString dataFileNotWrittenLine(const QString& dataFilePath, const QString& reason)
{
    return QStringLiteral("データファイルに書き込めませんでした: ") + shownPath(dataFilePath) + QStringLiteral(" (") +
           reason + u')';
}

inline QString dataFileChangedOutsideKeptLine(const QString& dataFilePath)
{
    return QStringLiteral("データファイルが他のプログラムによって変更されているため、書き込みませんでした: ") +
           shownPath(dataFilePath);
}

// The windows for daily use beside the main window.
inline QString searchWindowTitle()
{
    return QStringLiteral("単位の検索");
}

inline QString searchLabel()
{
    return QStringLiteral("単位名・単位グループ名");
}

inline QString searchResultsName()
{
    return QStringLiteral("見つかった単位");
}

inline QString allUnitsWindowTitle()
{
    return QStringLiteral("全単位の一覧");
}

inline QString allUnitsTableName()
{
    return QStringLiteral("全単位の値");
}

inline QString unitColumn()
{
    return QStringLiteral("単位");
}

inline QString valueColumn()
{
    return QStringLiteral("値");
}

inline QString checkWindowTitle()
{
    return QStringLiteral("データの整合性チェック");
}

inline QString checkFindingsLabel()
{
    return QStringLiteral("矛盾する換算値 (グループ / 単位 / 比べた2つの値)");
}

inline QString noProblemsFound()
{
    return QStringLiteral("問題はありません。");
}

inline QString closeButton()
{
    return QStringLiteral("閉じる");
}

// Names a screen reader says for the mini window's controls, which have no label of their own: the
// main window's captions for the same controls.
inline QString groupListName()
{
    return QStringLiteral("単位グループ");
}

inline QString prevUnitListName()
{
    return QStringLiteral("変換前の単位");
}

inline QString afterUnitListName()
{
    return QStringLiteral("変換後の単位");
}

} // namespace pelvarin::messages
