#include "ConversionControls.h"

#include "core/Texts.h"
#include "core/model/GroupTable.h"
#include "core/model/MyriadReading.h"
#include "core/text/TextCodec.h"
#include "core/uses/ConvertResultText.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Prompter.h"
#include "ui/common/ValueInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace pelvarin {

ConversionControls::ConversionControls(GroupTable& table, Prompter& prompter, QComboBox& groups, QComboBox& prevUnit,
                                       QComboBox& afterUnit, QLineEdit& value, QLineEdit& result)
    : m_table(table)
    , m_prompter(prompter)
    , m_groups(groups)
    , m_prevUnit(prevUnit)
    , m_afterUnit(afterUnit)
    , m_value(value)
    , m_result(result)
{
    // Enter in the value box converts, as the button does.
    QObject::connect(&m_value, &QLineEdit::returnPressed, &m_value, [this] { cmdConvert_Click(); });
    foldFullWidthNumbersIn(m_value);
    // The factors belong to the line the program wrote; the user's own text stands alone in the tooltip.
    QObject::connect(&m_result, &QLineEdit::textEdited, &m_result,
                     [this](const QString& text) { m_result.setToolTip(text); });
}

void ConversionControls::MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit)
{
    // Clearing and the first entry each report a selection before ours; the group Click handler runs
    // for them as it does for the user's choice and is overruled by the refill below.
    m_groups.clear();
    for (int k = 1; k <= m_table.UnitGroupNumber(); ++k)
        m_groups.addItem(displayText(m_table.UnitGroup(k).GroupName));
    m_groups.setCurrentIndex(entryOfNumber(NowGroup));

    refillUnitLists(NowGroup);
    m_prevUnit.setCurrentIndex(entryOfNumber(NowPreUnit));
    m_afterUnit.setCurrentIndex(entryOfNumber(NowAftUnit));
}

void ConversionControls::cboUnitGroups_Click(int position)
{
    if (position < 0 || position >= m_table.UnitGroupNumber())
        return;
    refillUnitLists(numberOfEntry(position));
    m_prevUnit.setCurrentIndex(0);
    m_afterUnit.setCurrentIndex(0);
}

void ConversionControls::cmdConvert_Click()
{
    const Selection chosen = selection();
    const ConvertResult result =
        ConvertResultText(m_table, chosen.group, chosen.prevUnit, chosen.afterUnit, m_value.text());
    if (result.status == ConvertResult::Ok) {
        showResult(result.text, ConvertFactorLines(m_table, chosen.group, chosen.prevUnit, chosen.afterUnit));
        setLastNumberText(result.number);
        return;
    }
    // A list that no longer matches the table (or has nothing chosen) has nothing to convert, and says nothing.
    const QString refusal = ConvertRefusalText(result, texts::CrLf);
    if (!refusal.isEmpty())
        m_prompter.notify(refusal);
}

void ConversionControls::setLastNumberText(const QString& text)
{
    m_lastNumberText = text;
    // The user's own text in the box keeps its own tooltip.
    if (m_result.text() == m_writtenLine)
        showResultToolTip();
}

void ConversionControls::swapUnits()
{
    const int prevUnit = m_prevUnit.currentIndex();
    m_prevUnit.setCurrentIndex(m_afterUnit.currentIndex());
    m_afterUnit.setCurrentIndex(prevUnit);
    // A result on show is converted again for the swapped units; a value that no longer converts
    // leaves it as it is rather than raising a message nobody asked for.
    if (!m_result.text().isEmpty() && isConversionValue(m_value.text()))
        cmdConvert_Click();
}

void ConversionControls::copyNumber() const
{
    const QString number = lastNumberText();
    if (!number.isEmpty())
        QApplication::clipboard()->setText(number);
}

QString ConversionControls::lastNumberText() const
{
    return m_result.text() == m_writtenLine ? m_lastNumberText : QString();
}

QStringList ConversionControls::resultFactorLines() const
{
    return m_result.text() == m_writtenLine ? m_factorLines : QStringList();
}

void ConversionControls::showResult(const QString& line, const QStringList& factorLines)
{
    const QString shown = displayText(line);
    m_result.setText(shown);
    m_result.setCursorPosition(0);
    m_writtenLine = m_result.text();
    m_lastNumberText.clear();
    m_factorLines = factorLines;
    showResultToolTip();
}

void ConversionControls::showResultToolTip()
{
    QString tip = m_writtenLine;
    const QString reading = myriadReading(m_lastNumberText);
    if (!reading.isEmpty())
        tip += u'\n' + reading;
    for (const QString& factorLine : m_factorLines)
        tip += u'\n' + displayText(factorLine);
    m_result.setToolTip(tip);
}

Selection ConversionControls::selection() const
{
    return {numberOfEntry(m_groups.currentIndex()), numberOfEntry(m_prevUnit.currentIndex()),
            numberOfEntry(m_afterUnit.currentIndex())};
}

void ConversionControls::refillUnitLists(int g)
{
    m_prevUnit.clear();
    m_afterUnit.clear();
    if (g < 1 || g > m_table.UnitGroupNumber())
        return;
    const clsUnitGroup& group = m_table.UnitGroup(g);
    for (int k = 1; k <= group.UnitNumber; ++k) {
        const QString name = displayText(group.Get_UnitName(k));
        m_prevUnit.addItem(name);
        m_afterUnit.addItem(name);
    }
}

} // namespace pelvarin
