#pragma once

#include "core/uses/UnitSearch.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;

namespace pelvarin {

class ConversionFace;
class GroupTable;

// Find-as-you-type over every unit of the table. Enter or a double click makes the unit the main
// window's source unit, Shift+Enter its target unit, and closes the window; Escape closes it.
class frmUnitSearch : public QWidget
{
    Q_OBJECT

public:
    frmUnitSearch(const GroupTable& table, ConversionFace& mainForm, QWidget* parent = nullptr);

    // Runs the search again on the table as it is now (after the editor changed it).
    void refresh();
    // As at a new opening: the text box empty and with the focus.
    void startOver();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtSearch_Change();
    void choose(int row, bool asTarget);

    const GroupTable& m_table;
    ConversionFace& m_mainForm;
    QLineEdit* txtSearch;
    QListWidget* lstFound;
    std::vector<UnitMatch> m_found;
};

} // namespace pelvarin
