#pragma once

#include "ConversionControls.h"
#include "ui/view/ConversionFace.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class frmMainForm;
}

namespace pelvarin {

class GroupTable;
class Prompter;
class frmMiniMainForm;
class frmUnitSearch;
class frmAllUnits;

// The program's first window and its last: it converts within the shared group table, opens the
// editor and the about box modally and the mini window in its place, and writes the table back to
// the data file when it closes. The table is loaded before this window exists (Startup.h).
class frmMainForm : public QMainWindow, public ConversionFace
{
    Q_OBJECT

public:
    frmMainForm(GroupTable& table, Prompter& prompter, const QString& dataFilePath, QWidget* parent = nullptr);
    ~frmMainForm() override;

    // MainFormFace: the choices (1-based) and the refill.
    Selection currentSelection() const override;
    void MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit) override;

    // The value to convert and the result line, which the mini window takes over and hands back.
    QString valueText() const;
    void setValueText(const QString& text);
    QString resultText() const;
    // The result line and the factor lines its tooltip shows under it (none for a text of the user's).
    void setResultText(const QString& text, const QStringList& factorLines = {});
    QStringList resultFactorLines() const;

    // Whether this window and the windows beside it stay above other windows (常に手前に表示); the mini
    // window starts from it and hands its own back.
    bool keepOnTop() const;
    void setKeepOnTop(bool on);

    // The mini window while it is open, else null. Test-only: the window itself never asks.
    frmMiniMainForm* miniWindow() const;

    // ConversionFace: what the search and all-units windows read and choose besides.
    QString currentValueText() const override { return valueText(); }
    void choosePrevUnit(int unit) override;
    void chooseAfterUnit(int unit) override;
    // The number text of the last conversion (the mini window hands its own back), while the result box
    // still holds its line; empty otherwise, so that a copy puts nothing on the clipboard.
    QString lastNumberText() const;
    void setLastNumberText(const QString& text);
    // The search and all-units windows while they are open, else null.
    frmUnitSearch* searchWindow() const;
    frmAllUnits* allUnitsWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cboUnitGroups_Click(int position);
    void cmdConvert_Click();
    void mnuFileEdit_Click();
    void mnuFileMini_Click();
    void mnuFileAppClose_Click();
    void mnuHelpAbout_Click();
    void mnuViewSwap_Click();
    void mnuViewCopy_Click();
    void mnuViewSearch_Click();
    void mnuViewAllUnits_Click();
    void mnuViewCheck_Click();
    void mnuViewKeepOnTop_Toggled(bool on);
    void redrawAllUnits();
    // The menu items that have a shortcut; they act from the search and all-units windows too, over
    // their controls' own bindings, as they do over this window's.
    QList<QAction*> menuShortcuts() const;
    void shareMenuShortcuts(QWidget& window);

    void openEditor();
    bool Form_Unload();

    std::unique_ptr<Ui::frmMainForm> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    QString m_dataFilePath;
    std::unique_ptr<ConversionControls> m_controls;
    QPointer<frmMiniMainForm> m_miniWindow;
    QPointer<frmUnitSearch> m_searchWindow;
    QPointer<frmAllUnits> m_allUnitsWindow;
    // The view windows that were open when this window hid for the mini window, shown again with it.
    bool m_searchWasVisible = false;
    bool m_allUnitsWasVisible = false;
    QPoint m_searchPlace;
    QPoint m_allUnitsPlace;
    // Where this window's client area stood when the program hid it, to show it there again.
    std::optional<QPoint> m_placeWhenHidden;
};

} // namespace pelvarin
