#include "frmExport.h"

#include "ui_frmExport.h"

#include "core/format/ExportFile.h"
#include "core/text/TextCodec.h"
#include "ui/common/ControlArray.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/WindowPlace.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace pelvarin {

namespace {

// The form, the frame and the buttons stand where the form draws them, for five rows of boxes; each
// further row makes the window and the frame one row taller and moves export and cancel down by it.
constexpr ControlArrayLayout BoxLayout{.perRow = 5, .columnPitch = 1680, .rowPitch = 480, .rowsDesigned = 5};

} // namespace

frmExport::frmExport(const GroupTable& table, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmExport>())
    , m_table(table)
    , m_prompter(prompter)
    , chkGroup(QStringLiteral("chkGroup_"), BoxLayout)
{
    ui->setupUi(this);
    chkGroup.takeMember0(*ui->chkGroup);
    frameDialog(*this, {});

    connect(ui->cmdAllSelected, &QPushButton::clicked, this, &frmExport::cmdAllSelected_Click);
    connect(ui->cmdAllRelease, &QPushButton::clicked, this, &frmExport::cmdAllRelease_Click);
    connect(ui->cmdExport, &QPushButton::clicked, this, &frmExport::cmdExport_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
    // The boxes are made by Form_Load, so the fonts, and with them the caption fitting, come last.
    applyJapaneseFonts(this);
    fitCaptionsToFont(*this);
}

frmExport::~frmExport() = default;

void frmExport::Form_Load()
{
    const int groups = m_table.UnitGroupNumber();
    growForMembers(*this, *ui->Frame1, {ui->cmdExport, ui->cmdCancel}, BoxLayout, groups);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        openFrameAt(*this, screen->availableGeometry().topLeft());

    chkGroup.resize(groups);
    for (int i = 0; i < groups; ++i) {
        QCheckBox* box = chkGroup[i];
        const QString caption = displayText(m_table.UnitGroup(numberOfEntry(i)).GroupName);
        box->setText(caption);
        // Group names may repeat; a screen reader tells the boxes apart by the group's number.
        box->setAccessibleName(messages::groupAtPositionName(caption, numberOfEntry(i)));
        box->setChecked(false);
    }

    // Selection buttons, then the boxes in table order, then export and cancel.
    QList<QWidget*> order{ui->cmdAllSelected, ui->cmdAllRelease};
    order.append(QList<QWidget*>(chkGroup.begin(), chkGroup.end()));
    order << ui->cmdExport << ui->cmdCancel;
    chainTabOrder(order);
}

void frmExport::cmdAllSelected_Click()
{
    for (QCheckBox* box : chkGroup)
        box->setChecked(true);
}

void frmExport::cmdAllRelease_Click()
{
    for (QCheckBox* box : chkGroup)
        box->setChecked(false);
}

void frmExport::cmdExport_Click()
{
    std::vector<int> ticked;
    for (int i = 0; i < chkGroup.size(); ++i)
        if (chkGroup[i]->isChecked())
            ticked.push_back(numberOfEntry(i));

    SaveFileRequest request;
    request.title = messages::exportTitle();
    request.filter = messages::allFilesFilter();
    request.confirmOverwrite = true;
    const QString path = m_prompter.saveFileName(request);
    if (path.isEmpty())
        return;

    // A failed write leaves the dialog open with its ticks, so the user can choose another file.
    const SaveResult saved = writeExportFile(m_table, ticked, path);
    if (!saved.ok) {
        m_prompter.notify(messages::fileNotWritten(path, saved.reason));
        return;
    }
    m_prompter.notify(messages::exportWritten());
    accept();
}

} // namespace pelvarin
