#include "Import.h"

#include "core/ImportFile.h"
#include "ui/common/BusyCursor.h"
#include "ui/common/Messages.h"

#include <QDir>

namespace pelvarin {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString offerText(const clsUnitGroup& group)
{
    return QStringLiteral("以下の単位グループが読み込まれました") + CrLf + QStringLiteral(" 単位グループ名 : ") +
           group.GroupName + QStringLiteral("  登録単位数 : ") + QString::number(group.UnitNumber) + CrLf +
           QStringLiteral(" 登録しますか ?");
}

QString totalText(int taken)
{
    return QStringLiteral(" 合計 ") + QString::number(taken) + QStringLiteral(" 個のグループをインポートしました");
}

} // namespace

void ImportGroups(GroupTable& table, Prompter& prompter, EditorFace& editor)
{
    if (table.UnitGroupNumber() >= GroupTable::MaxGroups) {
        prompter.notify(messages::tooManyGroups());
        return;
    }

    OpenFileRequest request;
    request.filter = QStringLiteral("全てのファイル (*)");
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
        prompter.notify(QString::fromUtf8(ImportFormatMessage));
        return;
    case ImportRead::Unreadable:
        prompter.notify(QString::fromUtf8(ImportUnreadableMessage) + CrLf + QDir::toNativeSeparators(path));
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
        if (prompter.ask(offerText(**group))) {
            table.append(std::move(*group));
            ++taken;
        }
    }
    prompter.notify(totalText(taken));

    // The imported groups stand at the end of the list, unselected; the group that was current stays so.
    editor.RefillGroupList(editor.currentGroup() - 1);
}

} // namespace pelvarin
