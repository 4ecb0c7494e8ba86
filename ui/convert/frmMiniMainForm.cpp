#include "frmMiniMainForm.h"

#include "ui_frmMiniMainForm.h"

#include "VirtualKey.h"
#include "frmMainForm.h"

#include "ui/common/Accessibility.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Fonts.h"
#include "ui/common/KeepOnTop.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

namespace pelvarin {

namespace {

constexpr int VkShift = 16;
constexpr int VkControl = 17;
constexpr int VkC = 67;
constexpr int VkM = 77;
constexpr int VkR = 82;
constexpr int VkT = 84;

} // namespace

frmMiniMainForm::frmMiniMainForm(GroupTable& table, Prompter& prompter, frmMainForm& mainForm, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::frmMiniMainForm>())
    , m_mainForm(mainForm)
{
    ui->setupUi(this);
    applyJapaneseFonts(this);
    setWindowIcon(applicationIcon());

    m_controls = std::make_unique<ConversionControls>(table, prompter, *ui->cboUnitGroups, *ui->cboPrevUnit,
                                                      *ui->cboAfterUnit, *ui->txtPrevUnitValue, *ui->txtResult);

    connect(ui->cboUnitGroups, &QComboBox::currentIndexChanged, this, &frmMiniMainForm::cboUnitGroups_Click);
    connect(ui->cmdConvert, &QPushButton::clicked, this, &frmMiniMainForm::cmdConvert_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &frmMiniMainForm::cmdClose_Click);

    // The lists carry no caption a screen reader could say, and the button only an arrow: it is named,
    // and tipped, by where it takes the user.
    ui->cboUnitGroups->setAccessibleName(messages::groupListName());
    ui->cboPrevUnit->setAccessibleName(messages::prevUnitListName());
    ui->cboAfterUnit->setAccessibleName(messages::afterUnitListName());
    ui->cmdClose->setAccessibleName(messages::backToMainWindow());
    ui->cmdClose->setToolTip(messages::backToMainWindow());
    nameControlsAfterLabels(*this);

    // Keys are looked at where they enter this window, before the focused control gets them.
    qApp->installEventFilter(this);

    Form_Load();
}

frmMiniMainForm::~frmMiniMainForm() = default;

void frmMiniMainForm::MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit)
{
    m_controls->MainForm_init(NowGroup, NowPreUnit, NowAftUnit);
}

void frmMiniMainForm::Form_Load()
{
    m_mainForm.hide();
    setKeptOnTop(*this, m_mainForm.keepOnTop());
    const Selection chosen = validSelection(m_controls->table(), m_mainForm.currentSelection());
    const QString value = m_mainForm.valueText();
    const QString result = m_mainForm.resultText();
    MainForm_init(chosen.group, chosen.prevUnit, chosen.afterUnit);
    ui->txtPrevUnitValue->setText(value);
    m_controls->showResult(result, m_mainForm.resultFactorLines());
    m_controls->setLastNumberText(m_mainForm.lastNumberText());
}

void frmMiniMainForm::Form_Unload()
{
    // Before it shows, so that the main window appears in the state it is to keep.
    m_mainForm.setKeepOnTop(isKeptOnTop(*this));
    m_mainForm.show();
    const Selection chosen = validSelection(m_controls->table(), m_controls->selection());
    const QString value = ui->txtPrevUnitValue->text();
    const QString result = ui->txtResult->text();
    const QStringList factorLines = m_controls->resultFactorLines();
    m_mainForm.MainForm_init(chosen.group, chosen.prevUnit, chosen.afterUnit);
    m_mainForm.setValueText(value);
    m_mainForm.setResultText(result, factorLines);
    m_mainForm.setLastNumberText(m_controls->lastNumberText());
    m_mainForm.activateWindow();
}

void frmMiniMainForm::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

bool frmMiniMainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Keys let go while another window has the focus never reach this one: a Ctrl released there
    // would stay down here, and a later M alone would close the window.
    if (type == QEvent::WindowDeactivate && watched == this) {
        KeyState.fill(0);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A key reaches this window's QWindow once, and before any control; a control that ignores a key
    // hands it on to its parents, so watching the widgets instead would count one key several times.
    if (watched != windowHandle())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = windowsVirtualKey(key->key(), key->modifiers());
    if (code <= 0 || code >= int(KeyState.size()))
        return false;
    if (type == QEvent::KeyPress)
        return Form_KeyDown(code);
    Form_KeyUp(code);
    return false;
}

bool frmMiniMainForm::Form_KeyDown(int KeyCode)
{
    KeyState[KeyCode] = 1;
    if (KeyState[VkControl] == 1 && KeyCode == VkM) {
        close();
        return true;
    }
    // Ctrl+T, the main window's 常に手前に表示, by the same rule. The window stays on the screen, so the
    // keys still held stay down here: Ctrl held, then T, then M closes it.
    if (KeyState[VkControl] == 1 && KeyCode == VkT) {
        setKeptOnTop(*this, !isKeptOnTop(*this));
        return true;
    }
    // The main window's 入れ替え (Ctrl+R) and 結果をコピー (Ctrl+Shift+C), by the same rule, Shift too
    // known from the table alone.
    if (KeyState[VkControl] == 1 && KeyCode == VkR) {
        m_controls->swapUnits();
        return true;
    }
    if (KeyState[VkControl] == 1 && KeyState[VkShift] == 1 && KeyCode == VkC) {
        m_controls->copyNumber();
        return true;
    }
    return false;
}

void frmMiniMainForm::Form_KeyUp(int KeyCode)
{
    KeyState[KeyCode] = 0;
}

void frmMiniMainForm::cboUnitGroups_Click(int position)
{
    m_controls->cboUnitGroups_Click(position);
}

void frmMiniMainForm::cmdConvert_Click()
{
    m_controls->cmdConvert_Click();
}

void frmMiniMainForm::cmdClose_Click()
{
    close();
}

} // namespace pelvarin
