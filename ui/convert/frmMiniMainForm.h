#pragma once

#include "ConversionControls.h"

#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class frmMiniMainForm;
}

namespace pelvarin {

class GroupTable;
class Prompter;
class frmMainForm;

// The small conversion window that takes the main window's place: it hides the main window while it
// is open, starts from the main window's group, units, value and result (and whether it stays on top),
// and hands its own back when it closes (by its button, by Ctrl+M or by its close box). Ctrl+T keeps it
// on top, Ctrl+R swaps the units and Ctrl+Shift+C copies the number, as the main window's menu does
// there. It never changes the table or the file.
class frmMiniMainForm : public QWidget
{
    Q_OBJECT

public:
    frmMiniMainForm(GroupTable& table, Prompter& prompter, frmMainForm& mainForm, QWidget* parent = nullptr);
    ~frmMiniMainForm() override;

    // Refills this window's three lists and selects group NowGroup and the two units (1-based).
    void MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    // Return true when the key closed the window.
    bool Form_KeyDown(int KeyCode);
    void Form_KeyUp(int KeyCode);
    void cboUnitGroups_Click(int position);
    void cmdConvert_Click();
    void cmdClose_Click();

    std::unique_ptr<Ui::frmMiniMainForm> ui;
    frmMainForm& m_mainForm;
    std::unique_ptr<ConversionControls> m_controls;
    // 1 while the key of that Windows virtual-key code is down. The window has no menu to carry a Ctrl+M
    // shortcut, so it recognises Ctrl+M itself from the key events it sees before any of its controls,
    // whichever has the focus: M closes it while Ctrl's flag is 1. Only the downs and ups seen here
    // count, so Ctrl pressed and let go before M does not.
    std::array<quint8, 256> KeyState{};
};

} // namespace pelvarin
