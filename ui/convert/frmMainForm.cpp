#include "frmMainForm.h"

#include "ui_frmMainForm.h"

#include "ProgramEnd.h"
#include "frmMiniMainForm.h"

#include "core/format/CommonFunction.h"
#include "core/format/DataFile.h"
#include "core/model/GroupTable.h"
#include "ui/about/frmAbout.h"
#include "ui/common/Accessibility.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DataFileSave.h"
#include "ui/common/Fonts.h"
#include "ui/common/KeepOnTop.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"
#include "ui/common/WindowPlace.h"
#include "ui/view/frmAllUnits.h"
#include "ui/view/frmConsistencyCheck.h"
#include "ui/view/frmUnitSearch.h"

#include "ui/editor/frmEditUnitFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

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
    // The form draws the client area; the menu bar sits above it, so the window is that much taller.
    resize(width(), height() + menuBar()->sizeHint().height());

    m_controls = std::make_unique<ConversionControls>(table, prompter, *ui->cboUnitGroups, *ui->cboPrevUnit,
                                                      *ui->cboAfterUnit, *ui->txtPrevUnitValue, *ui->txtResult);

    connect(ui->cboUnitGroups, &QComboBox::currentIndexChanged, this, &frmMainForm::cboUnitGroups_Click);
    connect(ui->cmdConvert, &QPushButton::clicked, this, &frmMainForm::cmdConvert_Click);
    connect(ui->mnuFileEdit, &QAction::triggered, this, &frmMainForm::mnuFileEdit_Click);
    connect(ui->mnuFileMini, &QAction::triggered, this, &frmMainForm::mnuFileMini_Click);
    connect(ui->mnuFileAppClose, &QAction::triggered, this, &frmMainForm::mnuFileAppClose_Click);
    connect(ui->mnuHelpAbout, &QAction::triggered, this, &frmMainForm::mnuHelpAbout_Click);
    connect(ui->mnuViewSwap, &QAction::triggered, this, &frmMainForm::mnuViewSwap_Click);
    connect(ui->mnuViewCopy, &QAction::triggered, this, &frmMainForm::mnuViewCopy_Click);
    connect(ui->mnuViewSearch, &QAction::triggered, this, &frmMainForm::mnuViewSearch_Click);
    connect(ui->mnuViewAllUnits, &QAction::triggered, this, &frmMainForm::mnuViewAllUnits_Click);
    connect(ui->mnuViewCheck, &QAction::triggered, this, &frmMainForm::mnuViewCheck_Click);
    connect(ui->mnuViewKeepOnTop, &QAction::toggled, this, &frmMainForm::mnuViewKeepOnTop_Toggled);

    // The all-units window follows every change of group, source unit or value at once.
    connect(ui->cboUnitGroups, &QComboBox::currentIndexChanged, this, &frmMainForm::redrawAllUnits);
    connect(ui->cboPrevUnit, &QComboBox::currentIndexChanged, this, &frmMainForm::redrawAllUnits);
    connect(ui->txtPrevUnitValue, &QLineEdit::textChanged, this, &frmMainForm::redrawAllUnits);

    // The menu's shortcuts must win over a text box's own Ctrl bindings (Ctrl+E is end of line there).
    for (QWidget* control : std::initializer_list<QWidget*>{ui->txtPrevUnitValue, ui->txtResult, ui->cboUnitGroups,
                                                            ui->cboPrevUnit, ui->cboAfterUnit, ui->cmdConvert})
        control->installEventFilter(this);
    nameControlsAfterLabels(*this);

    // F10 takes the keyboard to the menu bar, as in every Windows program: the first menu opens. Not a
    // menu item's shortcut, so it stays this window's own (the windows beside it have no menu bar).
    auto* toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(toMenuBar, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(ui->mnuFile->menuAction()); });

    if (m_table.UnitGroupNumber() > 0)
        MainForm_init(1, 1, 1);
}

frmMainForm::~frmMainForm()
{
    delete m_miniWindow;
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

void frmMainForm::setResultText(const QString& text, const QStringList& factorLines)
{
    m_controls->showResult(text, factorLines);
}

QStringList frmMainForm::resultFactorLines() const
{
    return m_controls->resultFactorLines();
}

bool frmMainForm::keepOnTop() const
{
    return ui->mnuViewKeepOnTop->isChecked();
}

void frmMainForm::setKeepOnTop(bool on)
{
    ui->mnuViewKeepOnTop->setChecked(on);
}

frmMiniMainForm* frmMainForm::miniWindow() const
{
    return m_miniWindow;
}

void frmMainForm::closeEvent(QCloseEvent* event)
{
    if (Form_Unload()) {
        event->accept();
        // The windows beside this one live no longer than it does.
        if (m_searchWindow)
            m_searchWindow->close();
        if (m_allUnitsWindow)
            m_allUnitsWindow->close();
    } else {
        event->ignore();
    }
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
    frmEditUnitFile(m_table, m_prompter, *this, m_dataFilePath, this).exec();
    // The editor may have removed any group or unit the windows beside this one show.
    if (m_searchWindow)
        m_searchWindow->refresh();
    redrawAllUnits();
}

// Writes the whole table back. A write that fails would lose every change of the session, so the user
// decides: end without saving, or keep the window (and the table) and try again later. Where the file
// already holds what the save would write (a read-only file closed without an edit), nothing can be lost:
// the program ends without asking, saying so in one line on stderr. A user who chose to keep another
// program's changes of the file ends without writing.
bool frmMainForm::Form_Unload()
{
    const DataFileSave save = saveDataFile(m_table, m_dataFilePath, m_prompter);
    if (save.outcome != DataFileSave::Failed)
        return true;
    if (dataFileHoldsTable(m_table, m_dataFilePath)) {
        printLine(messages::dataFileNotWrittenLine(m_dataFilePath, save.result.reason));
        return true;
    }
    return m_prompter.ask(messages::quitWithoutSavingQuestion(m_dataFilePath, save.result.reason), false);
}

frmUnitSearch* frmMainForm::searchWindow() const
{
    return m_searchWindow;
}

frmAllUnits* frmMainForm::allUnitsWindow() const
{
    return m_allUnitsWindow;
}

Selection frmMainForm::currentSelection() const
{
    return m_controls->selection();
}

void frmMainForm::choosePrevUnit(int unit)
{
    ui->cboPrevUnit->setCurrentIndex(entryOfNumber(unit));
}

void frmMainForm::chooseAfterUnit(int unit)
{
    ui->cboAfterUnit->setCurrentIndex(entryOfNumber(unit));
}

QString frmMainForm::lastNumberText() const
{
    return m_controls->lastNumberText();
}

void frmMainForm::setLastNumberText(const QString& text)
{
    m_controls->setLastNumberText(text);
}

void frmMainForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (event->spontaneous()) // minimised: the windows beside it stay
        return;
    m_placeWhenHidden = geometry().topLeft();
    m_searchWasVisible = m_searchWindow && m_searchWindow->isVisible();
    m_allUnitsWasVisible = m_allUnitsWindow && m_allUnitsWindow->isVisible();
    if (m_searchWasVisible) {
        m_searchPlace = m_searchWindow->geometry().topLeft();
        m_searchWindow->hide();
    }
    if (m_allUnitsWasVisible) {
        m_allUnitsPlace = m_allUnitsWindow->geometry().topLeft();
        m_allUnitsWindow->hide();
    }
}

void frmMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // A window the program never placed is placed afresh by the window manager each time it is shown
    // again (at the top left, say); coming back from the mini window it stands where it stood.
    if (m_placeWhenHidden) {
        restorePlace(*this, *m_placeWhenHidden);
        m_placeWhenHidden.reset();
    }
    // The windows beside it come back where they stood, as it does.
    if (m_searchWasVisible && m_searchWindow) {
        m_searchWindow->show();
        restorePlace(*m_searchWindow, m_searchPlace);
    }
    if (m_allUnitsWasVisible && m_allUnitsWindow) {
        m_allUnitsWindow->redraw();
        m_allUnitsWindow->show();
        restorePlace(*m_allUnitsWindow, m_allUnitsPlace);
    }
    m_searchWasVisible = m_allUnitsWasVisible = false;
}

QList<QAction*> frmMainForm::menuShortcuts() const
{
    // The menus' own items only: a text box's context menu, made and gone again inside a window beside
    // this one, is no menu of this window.
    QList<QAction*> actions;
    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (!action->shortcut().isEmpty())
            actions << action;
    return actions;
}

void frmMainForm::shareMenuShortcuts(QWidget& window)
{
    // A window shortcut acts in every window it is added to; modal dialogs still block it, and while
    // the mini window stands in for this one the windows beside it are hidden with it.
    window.addActions(menuShortcuts());
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool frmMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : menuShortcuts()) {
            if (action->shortcut() == pressed) {
                // Left unaccepted, the key goes to the menu's shortcut instead of the control.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMainForm::mnuViewSwap_Click()
{
    m_controls->swapUnits();
}

void frmMainForm::mnuViewCopy_Click()
{
    m_controls->copyNumber();
}

void frmMainForm::mnuViewSearch_Click()
{
    // Kept while this window lives: a closed search hides, and opens again empty.
    if (!m_searchWindow) {
        m_searchWindow = new frmUnitSearch(m_table, *this, this);
        setKeptOnTop(*m_searchWindow, keepOnTop());
        shareMenuShortcuts(*m_searchWindow);
    }
    m_searchWindow->show();
    m_searchWindow->raise();
    m_searchWindow->activateWindow();
    m_searchWindow->startOver();
}

void frmMainForm::mnuViewAllUnits_Click()
{
    if (!m_allUnitsWindow) {
        m_allUnitsWindow = new frmAllUnits(m_table, *this, this);
        setKeptOnTop(*m_allUnitsWindow, keepOnTop());
        shareMenuShortcuts(*m_allUnitsWindow);
        // Beside this window, where the screen has room, and never over the value box or the menus where
        // it can help it. Its frame is taken to be as thick as this window's.
        const QRect frame = shownFrame(*this);
        const QSize size = m_allUnitsWindow->size() + (frame.size() - this->size());
        const QRect room = screen() ? screen()->availableGeometry() : frame;
        QList<QRect> keepClear = {QRect(ui->txtPrevUnitValue->mapToGlobal(QPoint(0, 0)), ui->txtPrevUnitValue->size())};
        for (QAction* menu : menuBar()->actions())
            keepClear << menuBar()->actionGeometry(menu).translated(menuBar()->mapToGlobal(QPoint(0, 0)));
        openFrameAt(*m_allUnitsWindow, placeBeside(frame, size, room, keepClear));
    }
    m_allUnitsWindow->redraw();
    m_allUnitsWindow->show();
    m_allUnitsWindow->raise();
    // Asked for again while it is open, it comes forward with the focus in it.
    m_allUnitsWindow->activateWindow();
    m_allUnitsWindow->setFocus();
}

void frmMainForm::mnuViewCheck_Click()
{
    frmConsistencyCheck(m_table, this).exec();
    activateWindow();
}

// The windows beside this one follow it, so that keeping it on top never buries them behind it.
void frmMainForm::mnuViewKeepOnTop_Toggled(bool on)
{
    setKeptOnTop(*this, on);
    if (m_searchWindow)
        setKeptOnTop(*m_searchWindow, on);
    if (m_allUnitsWindow)
        setKeptOnTop(*m_allUnitsWindow, on);
}

void frmMainForm::redrawAllUnits()
{
    if (m_allUnitsWindow)
        m_allUnitsWindow->redraw();
}

} // namespace pelvarin
