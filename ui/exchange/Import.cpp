#include "Import.h"

#include "core/format/ImportFile.h"
#include "core/text/TextCodec.h"
#include "ui/common/BusyCursor.h"
#include "ui/common/ListEntry.h"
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

    ImportReader reader;
    ImportRead::Status status = ImportRead::Silent;
    {
        BusyCursor busy;
        const Notify notify = [&prompter, &busy](const QString& text) {
            busy.restart();
            prompter.notify(text);
        };
        status = reader.open(path, notify, busy.progress());
    }
    switch (status) {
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
    // The groups are read again one at a time, so only the one being offered is held; the file was read
    // through already, and holds them all.
    int taken = 0;
    for (qint64 k = 1; k <= reader.count(); ++k) {
        if (table.UnitGroupNumber() >= GroupTable::MaxGroups) {
            prompter.notify(messages::tooManyGroups());
            break;
        }
        if (!reader.offersLeft())
            break; // the rest would be skipped without a word
        std::optional<std::unique_ptr<clsUnitGroup>> group;
        {
            BusyCursor busy;
            group = reader.next(busy.progress());
        }
        if (!group)
            break; // changed by another program since it was read through
        if (!*group)
            continue;
        if (prompter.ask(messages::importOfferQuestion(displayText((*group)->GroupName), (*group)->UnitNumber))) {
            table.append(std::move(*group));
            ++taken;
        }
    }
    prompter.notify(messages::groupsImported(taken));

    // The imported groups stand at the end of the list, unselected; the group that was current stays so.
    editor.RefillGroupList(entryOfNumber(editor.currentGroup()));
}

} // namespace pelvarin
