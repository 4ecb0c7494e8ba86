// Shows the about box, to look at it as a user would.
//   showcase_about

#include "ui/about/frmAbout.h"
#include "ui/common/AppIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(pelvarin::applicationIcon());
    pelvarin::frmAbout about;
    return about.exec() == QDialog::Accepted ? 0 : 1;
}
