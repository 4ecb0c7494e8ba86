#include "Import.h"

#include "core/ImportFile.h"
#include "core/TextCodec.h"
#include "ui/common/Messages.h"

#include <QDir>

namespace pelvarin {

void ImportGroups(GroupTable& table, Prompter& prompter, EditorFace& editor)
{
    if (table.UnitGroupNumber() >= GroupTable::MaxGroups) {
        prompter.notify(messages::tooManyGroups());
        return;
    }

    OpenFileRequest request;
    request.filter = messages::allFilesFilter();
    request.fileMustExist = true;
    const QString path = prompter.openFileName(request);
    if (path.isEmpty())
        return;

    ImportRead read = readImportFile(path, prompter.notifier());
    switch (read.status) {
    case ImportRead::Read:
        break;
    case ImportRead::Silent:
        return;
    case ImportRead::BadFormat:
        prompter.notify(texts::importFormatBad());
        return;
    case ImportRead::Unreadable:
        prompter.notify(messages::fileCouldNotBeOpened(path));
        return;
    }

    // The limit is tested before each group, the rejected ones included, so it also ends the offers when
    // only rejected groups remain.
    int taken = 0;
    for (std::unique_ptr<clsUnitGroup>& group : read.groups) {
        if (table.UnitGroupNumber() >= GroupTable::MaxGroups) {
            prompter.notify(messages::tooManyGroups());
            break;
        }
        if (!group)
            continue;
        if (prompter.ask(messages::importOfferQuestion(displayText(group->GroupName), group->UnitNumber))) {
            table.append(std::move(group));
            ++taken;
        }
    }
    prompter.notify(messages::groupsImported(taken));

    // The imported groups stand at the end of the list, unselected; the group that was current stays so.
    editor.RefillGroupList(editor.currentGroup() - 1);
}

} // namespace pelvarin
