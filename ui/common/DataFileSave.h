#pragma once

#include "core/files/FileWrite.h"

#include <QString>

namespace pelvarin {

class GroupTable;
class Prompter;

// Every save of the data file takes this one way: the main window's close, the editor's save button, a
// termination signal and the logout. Each caller words a failure itself.
struct DataFileSave
{
    enum Outcome {
        Saved,
        Failed,           // the write failed; result says why, the old file is as it was
        Declined,         // another program changed the file, and the user chose not to overwrite it
        KeptOutsideChange // another program changed the file, nobody could be asked: nothing was written
    };
    Outcome outcome = Failed;
    SaveResult result;
};

// When the data file is no longer what this program last read or wrote (another program changed or
// removed it), asks whether to overwrite it when mayAsk, else keeps it; then writes the table, with the
// busy cursor if that takes long, and remembers what it wrote.
DataFileSave saveDataFile(GroupTable& table, const QString& dataFilePath, Prompter& prompter, bool mayAsk = true);

} // namespace pelvarin
