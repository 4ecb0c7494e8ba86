#pragma once

#include "core/Texts.h"

// The texts only the converter shows: its refusals, its own messages and its usage. They are catalogue texts of
// the same context as the core's (core/Texts.h says how one is written), kept here so that the windows never
// see them and a change to the usage rebuilds the converter alone. The texts the windows show as well (the
// value's and the result's messages, the reader's and the system's reasons) stay in core/Texts.h.
namespace pelvarin::texts {

// The converter's refusals of a group or unit named on its command line.
inline QString noSuchGroup(const QString& group)
{
    return Catalogue::tr("単位グループが見つかりません: %1").arg(group);
}

inline QString groupLacksUnit(const QString& group, const QString& unit)
{
    return Catalogue::tr("単位グループ %1 に単位 %2 がありません").arg(group, unit);
}

inline QString noGroupHoldsUnit(const QString& unit)
{
    return Catalogue::tr("単位 %1 を含む単位グループがありません").arg(unit);
}

inline QString noGroupHoldsBothUnits(const QString& from, const QString& to)
{
    return Catalogue::tr("単位 %1 と %2 を両方含む単位グループがありません").arg(from, to);
}

// An argument of an option's form (--bogus, -x) that names none of the converter's options; the usage follows.
inline QString unknownOption(const QString& argument)
{
    return Catalogue::tr("不明なオプションです: %1").arg(argument);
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

// maxCharacters, maxDepth: the limits of an expression (core/model/ValueExpression.h).
inline QString helpConversion(qsizetype maxCharacters, int maxDepth)
{
    return Catalogue::tr("VALUE を単位 FROM から単位 TO に変換し、変換結果の行を表示します。\n"
                         "VALUE は数値の直後に 万・億・兆 を付けてもよく (1.5万、-3万)、全角の数字も使えます。\n"
                         "VALUE は式でもよく、+ - * / (＋ － × ÷ ＊ ／) と括弧 ( ) （ ） で書けます\n"
                         "(1/3、2×3万、-(1.2+0.8)/2)。* と / が + と - より先、同じ順位は左から計算し、\n"
                         "答えは正確な値から最後に 1 回だけ丸めます。式は %1 文字まで、括弧の重なりは %2 段まで。\n"
                         "-- で始まる引数は値ではなくオプションです。")
        .arg(QString::number(maxCharacters), QString::number(maxDepth));
}

inline QString helpYomi()
{
    return Catalogue::tr("変換結果の行ごとに、1万以上 10^20 未満の答えを 万・億・兆・京 で読んだ行\n"
                         "(読み: 1億2345万6789.5) を続けて表示する");
}

// The line under a result line with --yomi: the answer read in 万進法 (core/model/MyriadReading.h).
inline QString readingLine(const QString& reading)
{
    return Catalogue::tr("読み: %1").arg(reading);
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

} // namespace pelvarin::texts
