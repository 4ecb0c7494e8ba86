#include "Import.h"

#include "core/ImportFile.h"
#include "core/TextCodec.h"
#include "ui/common/Messages.h"

#include <QDir>

namespace pelvarin {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString offerText(const clsUnitGroup& group)
{
    return QStringLiteral("以下の単位グループが読み込まれました") + CrLf + QStringLiteral(" 単位グループ名 : ") +
           displayText(group.GroupName) + QStringLiteral("  登録単位数 : ") + QString::number(group.UnitNumber) + CrLf +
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

    ImportRead read = readImportFile(path, [&prompter](const QString& text) { prompter.notify(text); });
    switch (read.status) {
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
    int taken = 0;
    for (std::unique_ptr<clsUnitGroup>& group : read.groups) {
        if (table.UnitGroupNumber() >= GroupTable::MaxGroups) {
            prompter.notify(messages::tooManyGroups());
            break;
        }
        if (!group)
            continue;
        if (prompter.ask(offerText(*group))) {
            table.append(std::move(group));
            ++taken;
        }
    }
    prompter.notify(totalText(taken));

    // The imported groups stand at the end of the list, unselected; the group that was current stays so.
    editor.RefillGroupList(editor.currentGroup() - 1);
}

} // namespace pelvarin
