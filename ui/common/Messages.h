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

} // namespace pelvarin::messages
