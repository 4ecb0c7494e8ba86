#include "frmAbout.h"

#include "ui_frmAbout.h"

#include "core/Version.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/Fonts.h"
#include "ui/common/Messages.h"

namespace pelvarin {

namespace {

void paintBlack(QWidget* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    applyJapaneseFonts(this);
    // The .ui format holds whole points only.
    QFont credit = ui->Label1->font();
    credit.setPointSizeF(9.75);
    ui->Label1->setFont(credit);
    paintBlack(ui->lblTitle);
    paintBlack(ui->Label1);

    frameDialog(*this, {.border = DialogBorder::FixedDialog});
    setWindowIcon(applicationIcon());
    ui->picIcon->setPixmap(applicationPixmap(ui->picIcon->width()));

    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    Form_Load();
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    const QString title = QString::fromUtf8(ApplicationTitle);
    setWindowTitle(messages::aboutCaption(title));
    ui->lblVersion->setText(messages::versionCaption(VersionMajor, VersionMinor, VersionRevision));
    ui->lblTitle->setText(title);
    ui->picIcon->setAccessibleName(messages::programIconName(title));
    // The window under the box is not disabled: exec() makes the box modal, which already keeps input
    // from it, and disabling a parent in Qt would disable this box with it.
}

} // namespace pelvarin
