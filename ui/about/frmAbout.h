#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace pelvarin {

// The version box: the program's icon, title, credit line and version. Opened modally with exec(),
// so the window under it takes no input while it is up and takes it back however it closes.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

private:
    void Form_Load();

    std::unique_ptr<Ui::frmAbout> ui;
};

} // namespace pelvarin
