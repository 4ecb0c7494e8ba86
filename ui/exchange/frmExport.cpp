#include "frmExport.h"

#include "ui_frmExport.h"

#include "core/format/ExportFile.h"
#include "core/text/TextCodec.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace pelvarin {

namespace {

// The form, the frame and the buttons stand where the form draws them, for five rows of boxes; each
// further row makes the window and the frame one row taller and moves export and cancel down by it. The
// boxes are a control array: box 0 is the form's, box i stands whole columns and rows of pitch from it.
constexpr int ColumnPitch = 1680; // twips
constexpr int RowPitch = 480;     // twips
constexpr int BoxesPerRow = 5;
constexpr int DesignedRows = 5;

} // namespace

frmExport::frmExport(const GroupTable& table, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmExport>())
    , m_table(table)
    , m_prompter(prompter)
{
    ui->setupUi(this);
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
    const int rows = (groups + BoxesPerRow - 1) / BoxesPerRow;
    const int extra = rows > DesignedRows ? twips(RowPitch * (rows - DesignedRows)) : 0;

    setFixedSize(width(), height() + extra);
    ui->Frame1->resize(ui->Frame1->width(), ui->Frame1->height() + extra);
    ui->cmdExport->move(ui->cmdExport->pos() + QPoint(0, extra));
    ui->cmdCancel->move(ui->cmdCancel->pos() + QPoint(0, extra));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());

    QCheckBox* first = ui->chkGroup;
    const QPoint firstPlace = first->pos();
    for (int i = 0; i < groups; ++i) {
        QCheckBox* box = first;
        if (i > 0) {
            box = new QCheckBox(ui->Frame1);
            box->setObjectName(QStringLiteral("chkGroup_%1").arg(i));
            box->setFont(first->font());
            box->resize(first->size());
        }
        box->move(firstPlace + QPoint(twips(ColumnPitch * (i % BoxesPerRow)), twips(RowPitch * (i / BoxesPerRow))));
        box->setText(displayText(m_table.UnitGroup(numberOfEntry(i)).GroupName));
        box->setChecked(false);
        box->setVisible(true);
        chkGroup.push_back(box);
    }
    if (groups == 0)
        first->setVisible(false);

    // Selection buttons, then the boxes in table order, then export and cancel.
    QWidget* previous = ui->cmdAllRelease;
    setTabOrder(ui->cmdAllSelected, previous);
    for (QCheckBox* box : chkGroup) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, ui->cmdExport);
    setTabOrder(ui->cmdExport, ui->cmdCancel);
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
    for (std::size_t i = 0; i < chkGroup.size(); ++i)
        if (chkGroup[i]->isChecked())
            ticked.push_back(numberOfEntry(int(i)));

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
        m_prompter.notify(messages::fileNotWritten(path));
        return;
    }
    m_prompter.notify(messages::exportWritten());
    accept();
}

} // namespace pelvarin
