#pragma once

#include <QDialog>

namespace pelvarin {

class GroupTable;

// The findings of the factor consistency check over the whole table, in file order, or the notice
// that there are none. Reads the table only.
class frmConsistencyCheck : public QDialog
{
    Q_OBJECT

public:
    explicit frmConsistencyCheck(const GroupTable& table, QWidget* parent = nullptr);
};

} // namespace pelvarin
