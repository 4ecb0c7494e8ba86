#include "DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace pelvarin {

namespace {

// Swallows a plain Escape before QDialog turns it into reject().
class EscapeKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// What the label itself asks for with its current font, so the test is the one its layout uses.
bool captionFits(const QLabel& label)
{
    if (label.wordWrap())
        return label.heightForWidth(label.width()) <= label.height();
    return label.sizeHint().width() <= label.width();
}

} // namespace

void frameDialog(QDialog& dialog, const DialogFrame& frame)
{
    // Without the system-menu hint, Windows gives a dialog with a close box the dialog frame and no icon.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (frame.border == DialogBorder::FixedSingle)
        flags |= Qt::WindowSystemMenuHint;
    dialog.setWindowFlags(flags);
    dialog.setFixedSize(dialog.size());
    if (!frame.escapeCloses)
        dialog.installEventFilter(new EscapeKeeper(&dialog));
    fitCaptionsToFont(dialog, frame.captions);
}

void fitCaptionsToFont(QWidget& window, CaptionFit fit)
{
    constexpr double SmallestPointSize = 6.0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || captionFits(*label))
            continue;
        if (fit == CaptionFit::GrowLabel) {
            // Only a left-aligned label has room to grow into, and never past its container.
            if (!(label->alignment() & Qt::AlignLeft))
                continue;
            QSize wanted = label->size();
            if (label->wordWrap())
                wanted.setHeight(std::max(wanted.height(), label->heightForWidth(wanted.width())));
            else
                wanted = wanted.expandedTo(label->sizeHint());
            const QWidget* container = label->parentWidget();
            wanted = wanted.boundedTo(QSize(container->width() - label->x(), container->height() - label->y()));
            label->resize(wanted.expandedTo(label->size()));
            continue;
        }
        while (label->font().pointSizeF() > SmallestPointSize && !captionFits(*label)) {
            QFont font = label->font();
            font.setPointSizeF(font.pointSizeF() - 0.5);
            label->setFont(font);
        }
    }
}

} // namespace pelvarin
