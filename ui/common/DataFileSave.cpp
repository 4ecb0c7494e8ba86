#include "DataFileSave.h"

#include "BusyCursor.h"
#include "Messages.h"
#include "Prompter.h"

#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"

namespace pelvarin {

DataFileSave saveDataFile(GroupTable& table, const QString& dataFilePath, Prompter& prompter, bool mayAsk)
{
    BusyCursor busy;
    if (outsideChangeOf(dataFilePath, table.origin().seen) != OutsideChange::None) {
        if (!mayAsk)
            return {DataFileSave::KeptOutsideChange, {}};
        busy.restart(); // the question waits for the user, not for the work
        if (!prompter.ask(messages::dataFileChangedOutside(dataFilePath), false))
            return {DataFileSave::Declined, {}};
    }
    DataFileSave save{DataFileSave::Failed, UnitDataSave(table, dataFilePath, busy.progress())};
    if (save.result.ok)
        save.outcome = DataFileSave::Saved; // the table's origin now holds what was written
    return save;
}

} // namespace pelvarin
