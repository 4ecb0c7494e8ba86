#pragma once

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

} // namespace pelvarin::messages
