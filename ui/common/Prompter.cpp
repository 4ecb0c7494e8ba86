#include "Prompter.h"

#include "Messages.h"

#include "core/Version.h"
#include "core/files/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

namespace pelvarin {

namespace {

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// The program installs Qt's Japanese translation when the machine has it; without it the standard
// buttons would read Yes and No in an otherwise Japanese program.
void giveJapaneseText(QMessageBox& box, QMessageBox::StandardButton which, const QString& japanese)
{
    QAbstractButton* button = box.button(which);
    if (!button)
        return;
    const QString text = button->text();
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return; // already translated
    button->setText(japanese);
}

int showMessage(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), text, buttons, dialogParent());
    giveJapaneseText(box, QMessageBox::Yes, messages::yes());
    giveJapaneseText(box, QMessageBox::No, messages::no());
    // No icon anywhere in a message box: some desktop themes put small ones on the standard buttons.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    box.setDefaultButton(defaultButton);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

} // namespace

void QtPrompter::notify(const QString& text)
{
    showMessage(text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtPrompter::ask(const QString& text, bool defaultYes)
{
    const int answer =
        showMessage(text, QMessageBox::Yes | QMessageBox::No, defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return answer == QMessageBox::Yes;
}

namespace {

// The chosen name, or empty: a name that cannot be carried exactly is refused and the dialog shown again,
// in the folder the refused name lies in.
template<typename Request, typename Show> QString usableFileName(Prompter& prompter, Request& request, Show show)
{
    for (;;) {
        const paths::OutsideName chosen = paths::nameFromText(show(request));
        if (chosen.exact)
            return chosen.text;
        prompter.notify(texts::fileNameUnusable(messages::shownPath(chosen.text), texts::CrLf));
        request.folder = QFileInfo(chosen.text).absolutePath();
    }
}

} // namespace

QString Prompter::openFileName(OpenFileRequest request)
{
    return usableFileName(*this, request, [this](const OpenFileRequest& r) { return showOpenDialog(r); });
}

QString Prompter::saveFileName(SaveFileRequest request)
{
    return usableFileName(*this, request, [this](const SaveFileRequest& r) { return showSaveDialog(r); });
}

QString QtPrompter::showOpenDialog(const OpenFileRequest& request)
{
    QFileDialog dialog(dialogParent(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompter::showSaveDialog(const SaveFileRequest& request)
{
    QFileDialog dialog(dialogParent(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace pelvarin
