#pragma once

#include "ui/common/MainFormFace.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace pelvarin {

class GroupTable;
class Prompter;

// The conversion controls that the main window and the mini window both have: the group list, the two
// unit lists, the value and the result. Both windows' MainForm_init, group Click and convert Click are
// this one code on their own controls.
class ConversionControls
{
public:
    ConversionControls(GroupTable& table, Prompter& prompter, QComboBox& groups, QComboBox& prevUnit,
                       QComboBox& afterUnit, QLineEdit& value, QLineEdit& result);

    // Refills all three lists and selects group NowGroup and the two units (1-based). Indices the table
    // does not hold leave that list without a selection.
    void MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit);
    // A group was chosen, by the user or by the program: both unit lists show its units, the first
    // chosen in each. Positions outside the table (a list being cleared, a stale list) are ignored.
    void cboUnitGroups_Click(int position);
    // Converts the value as typed and shows the result line, or says why it cannot.
    void cmdConvert_Click();
    // The source and target units change places (入れ替え); a result on show is converted again.
    void swapUnits();
    // The last conversion's number to the clipboard (結果をコピー); nothing when there is none.
    void copyNumber() const;
    // The number text of the last conversion's product, while the result box still holds the line the
    // program wrote with it; empty before the first conversion and once the user changed the box, whose
    // text then no longer says what the number is.
    QString lastNumberText() const;
    void setLastNumberText(const QString& text);
    // Puts a line into the result box as the program's own, from its start, with no number to it until
    // setLastNumberText gives one (a line handed over from the other window). Its tooltip holds the whole
    // line (the box is narrower than a long line, and the typed value is at the start), under it the
    // number read in 万進法 where it is large (MyriadReading.h), and then the factor lines behind it; the mini
    // window's hand-over passes them on as they are.
    void showResult(const QString& line, const QStringList& factorLines = {});
    // The factor lines of the line the program wrote last, by the same rule as lastNumberText: none once
    // the user changed the box, whose tooltip is then its own text.
    QStringList resultFactorLines() const;

    // numberOfEntry of each list's position; 0 where a list has nothing chosen.
    Selection selection() const;
    const GroupTable& table() const { return m_table; }

private:
    void refillUnitLists(int g);
    void showResultToolTip();

    GroupTable& m_table;
    Prompter& m_prompter;
    QComboBox& m_groups;
    QComboBox& m_prevUnit;
    QComboBox& m_afterUnit;
    QLineEdit& m_value;
    QLineEdit& m_result;
    QString m_lastNumberText;
    QString m_writtenLine; // the result box's text as the program last set it
    QStringList m_factorLines;
};

} // namespace pelvarin
