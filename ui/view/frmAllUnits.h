#pragma once

#include "core/StoredName.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;

namespace pelvarin {

class ConversionFace;
class GroupTable;

// The main window's value converted into every unit of its group, redrawn whenever the group, the
// source unit or the value changes there, and after the units the value as the compounds the group's
// chains give (3尺3寸), each under its chain. A double click or Enter makes a unit row's unit the target
// unit, Shift+Enter the source unit; Escape closes the window. Ctrl+C copies the selected rows, a unit's as
// value TAB unit, a compound's as its text.
class frmAllUnits : public QWidget
{
    Q_OBJECT

public:
    frmAllUnits(const GroupTable& table, ConversionFace& mainForm, QWidget* parent = nullptr);

    // Reads the main window's choices and value and the table as they are now.
    void redraw();
    // The selected rows as the clipboard gets them.
    QString selectedRowsText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Row `row`'s unit becomes the main window's target unit, or its source unit.
    void chooseUnit(int row, bool asSource);

    const GroupTable& m_table;
    ConversionFace& m_mainForm;
    QLabel* lblMessage;
    QTableWidget* grdValues;
    // The rows before this one are the group's units, those from it on compounds.
    int m_unitRows = 0;
    // The group and its units the rows were last drawn for.
    int m_shownGroup = 0;
    QList<StoredName> m_shownUnits;
};

} // namespace pelvarin
