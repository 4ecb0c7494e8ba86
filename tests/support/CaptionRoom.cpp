#include "CaptionRoom.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace pelvarin::test {

namespace {

// The room a button's or a check box's text has: a push button's face inside the border the style draws (the
// style's padding around the text may be taken; the border would cover it), a check box's text area beside
// its box.
QRect textRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QPushButton*>(&button)) {
        const int border = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        return button.rect().adjusted(border, border, -border, -border);
    }
    return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
}

// The height a caption needs. Lines stacked under each other need the whole line height of the font
// each; a caption of one line needs only its glyphs' height, since nothing stands above or below it (a
// large arrow drawn in a label just its size).
int neededHeight(const QFontMetrics& metrics, const QString& text, int lines)
{
    if (lines > 1)
        return (lines - 1) * metrics.lineSpacing() + metrics.height();
    return metrics.tightBoundingRect(QString(text).remove(u'&')).height();
}

QString described(const QWidget& control, const QString& text, QSize needed, QSize room)
{
    return QStringLiteral("%1: %2 (needs %3x%4, has %5x%6)")
        .arg(control.objectName(), QString(text).replace(u'\n', u'|'))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace

QStringList cutCaptions(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics(control->font());
        QString text;
        QRect room;
        bool widthCounts = true;
        int lines = 0;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->textFormat() == Qt::RichText)
                continue;
            text = label->text();
            room = label->contentsRect();
            lines = label->wordWrap()
                        ? metrics.boundingRect(room, Qt::TextWordWrap, text).height() / metrics.lineSpacing()
                        : int(text.count(u'\n')) + 1;
            widthCounts = !label->wordWrap();
        } else if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QCheckBox*>(control)) {
            const auto* button = static_cast<const QAbstractButton*>(control);
            text = button->text();
            room = textRoom(*button);
            lines = int(text.count(u'\n')) + 1;
            // A check box's caption may be a name longer than its box, which the design accepts; its
            // lines must still be whole.
            widthCounts = qobject_cast<const QPushButton*>(button) != nullptr;
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        const QSize needed(metrics.size(Qt::TextShowMnemonic, text).width(),
                           neededHeight(metrics, text, std::max(lines, 1)));
        if (needed.height() > room.height() || (widthCounts && needed.width() > room.width()))
            cut << described(*control, text, needed, room.size());
    }
    return cut;
}

} // namespace pelvarin::test
