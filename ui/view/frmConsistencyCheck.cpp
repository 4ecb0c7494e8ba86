/*
 * Runs the consistency check once, while the dialog is being built, and lists one line per
 * finding. No reference to the table is kept, so later changes to it show up only in a newly
 * created dialog.
 */
#include "frmConsistencyCheck.h"

#include "core/text/TextCodec.h"
#include "core/uses/ConsistencyCheck.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Fonts.h"
#include "ui/common/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelvarin {

frmConsistencyCheck::frmConsistencyCheck(const GroupTable& table, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmConsistencyCheck"));
    setWindowTitle(messages::checkWindowTitle());
    setWindowIcon(applicationIcon());

    auto* label = new QLabel(messages::checkFindingsLabel(), this);
    auto* lstFindings = new QListWidget(this);
    lstFindings->setObjectName(QStringLiteral("lstFindings"));
    label->setBuddy(lstFindings);
    lstFindings->setAccessibleName(messages::checkFindingsLabel());
    auto* cmdClose = new QPushButton(messages::closeButton(), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in the
    // list would then close the window.
    cmdClose->setAutoDefault(false);

    const std::vector<ConsistencyFinding> found = checkConsistency(table);
    // A finding's fields become one line: three fields A, B and C read "A / B / C".
    for (const ConsistencyFinding& finding : found)
        lstFindings->addItem(displayText(finding.fields(table).join(QStringLiteral(" / "))));
    // The notice is an ordinary list row, so the list is never empty.
    if (found.empty())
        lstFindings->addItem(messages::noProblemsFound());
    // Runs after all rows are added, so the notice gets a tooltip as well. The tooltip gives the
    // full text of a line that is wider than the list.
    for (int row = 0; row < lstFindings->count(); ++row)
        lstFindings->item(row)->setToolTip(lstFindings->item(row)->text());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lstFindings);
    layout->addLayout(buttons);
    applyJapaneseFonts(this);
    resize(560, 320);

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace pelvarin
