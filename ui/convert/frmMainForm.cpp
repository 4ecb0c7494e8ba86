#include "frmMainForm.h"

#include "ui_frmMainForm.h"

#include "frmMiniMainForm.h"

#include "core/CommonFunction.h"
#include "core/GroupTable.h"
#include "ui/about/frmAbout.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DataFileSave.h"
#include "ui/common/Fonts.h"
#include "ui/common/Prompter.h"
#include "ui/common/Twips.h"

#ifdef PELVARIN_HAVE_EDITOR
#include "ui/editor/frmEditUnitFile.h"
#endif

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>

namespace pelvarin {

namespace {

// The desktop's colours for a window's active border and for the menu bar, which the window and its
// conversion frame wear.
const QColor ActiveBorderColour(180, 180, 180);
const QColor MenuBarColour(240, 240, 240);

void fillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The form format holds whole points only.
void setPointSize(QWidget* widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

} // namespace

QString saveFailedQuestion(const QString& dataFilePath)
{
    return QStringLiteral("データファイルに書き込めませんでした。\r\n") + QDir::toNativeSeparators(dataFilePath) +
           QStringLiteral("\r\n\r\n保存せずに終了しますか？");
}

frmMainForm::frmMainForm(GroupTable& table, Prompter& prompter, const QString& dataFilePath, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::frmMainForm>())
    , m_table(table)
    , m_prompter(prompter)
    , m_dataFilePath(dataFilePath)
{
    ui->setupUi(this);
    applyJapaneseFonts(this);
    setPointSize(ui->lblExplain1, 9.75);
    setPointSize(ui->Label1, 9.75);
    fillBackground(ui->centralwidget, ActiveBorderColour);
    fillBackground(ui->fraUnitExchange, MenuBarColour);
    setWindowIcon(applicationIcon());
    // The layout is the client area; the menu bar sits above it.
    resize(twips(4485), twips(3735) + menuBar()->sizeHint().height());

    m_controls = std::make_unique<ConversionControls>(table, prompter, *ui->cboUnitGroups, *ui->cboPrevUnit,
                                                      *ui->cboAfterUnit, *ui->txtPrevUnitValue, *ui->txtResult);

    connect(ui->cboUnitGroups, &QComboBox::currentIndexChanged, this, &frmMainForm::cboUnitGroups_Click);
    connect(ui->cmdConvert, &QPushButton::clicked, this, &frmMainForm::cmdConvert_Click);
    connect(ui->mnuFileEdit, &QAction::triggered, this, &frmMainForm::mnuFileEdit_Click);
    connect(ui->mnuFileMini, &QAction::triggered, this, &frmMainForm::mnuFileMini_Click);
    connect(ui->mnuFileAppClose, &QAction::triggered, this, &frmMainForm::mnuFileAppClose_Click);
    connect(ui->mnuHelpAbout, &QAction::triggered, this, &frmMainForm::mnuHelpAbout_Click);

    if (m_table.UnitGroupNumber() > 0)
        MainForm_init(1, 1, 1);
}

frmMainForm::~frmMainForm()
{
    delete m_miniWindow;
}

int frmMainForm::groupPosition() const
{
    return ui->cboUnitGroups->currentIndex();
}

int frmMainForm::prevUnitPosition() const
{
    return ui->cboPrevUnit->currentIndex();
}

int frmMainForm::afterUnitPosition() const
{
    return ui->cboAfterUnit->currentIndex();
}

void frmMainForm::MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit)
{
    m_controls->MainForm_init(NowGroup, NowPreUnit, NowAftUnit);
}

QString frmMainForm::valueText() const
{
    return ui->txtPrevUnitValue->text();
}

void frmMainForm::setValueText(const QString& text)
{
    ui->txtPrevUnitValue->setText(text);
}

QString frmMainForm::resultText() const
{
    return ui->txtResult->text();
}

void frmMainForm::setResultText(const QString& text)
{
    ui->txtResult->setText(text);
}

frmMiniMainForm* frmMainForm::miniWindow() const
{
    return m_miniWindow;
}

void frmMainForm::closeEvent(QCloseEvent* event)
{
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

void frmMainForm::cboUnitGroups_Click(int position)
{
    m_controls->cboUnitGroups_Click(position);
}

void frmMainForm::cmdConvert_Click()
{
    m_controls->cmdConvert_Click();
}

void frmMainForm::mnuFileEdit_Click()
{
    openEditor();
}

void frmMainForm::mnuFileMini_Click()
{
    if (m_miniWindow) {
        m_miniWindow->activateWindow();
        return;
    }
    // Not owned by this window: the mini window stands in for it on screen and in the task bar.
    m_miniWindow = new frmMiniMainForm(m_table, m_prompter, *this);
    m_miniWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_miniWindow->show();
    m_miniWindow->activateWindow();
}

void frmMainForm::mnuFileAppClose_Click()
{
    close();
}

void frmMainForm::mnuHelpAbout_Click()
{
    frmAbout about(this);
    about.exec();
    activateWindow();
}

void frmMainForm::openEditor()
{
#ifdef PELVARIN_HAVE_EDITOR
    frmEditUnitFile(m_table, m_prompter, *this, m_dataFilePath, this).exec();
#endif
}

// Writes the whole table back. A write that fails would lose every change of the session, so the user
// decides: end without saving, or keep the window (and the table) and try again later. A user who chose
// to keep another program's changes of the file ends without writing.
bool frmMainForm::Form_Unload()
{
    if (saveDataFile(m_table, m_dataFilePath, m_prompter).outcome != DataFileSave::Failed)
        return true;
    return m_prompter.ask(saveFailedQuestion(m_dataFilePath), false);
}

} // namespace pelvarin
