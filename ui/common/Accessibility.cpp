#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QWidget>

#include <climits>

namespace pelvarin {

namespace {

// Qt names a drop-down list by its current entry on Linux; the list's own accessible name or its
// label's text is what the user must hear, and the entry stays its value.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QComboBox"))
        return new AccessibleComboBox(widget);
    // A window made from a plain widget (the mini, search and all-units windows) would be a mere
    // filler to a screen reader, which then does not say the window's title as the user enters it.
    if (className == QLatin1String("QWidget") && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// Windows get their names and tooltips as they are first shown, whoever made them; a list's entry
// shows its whole text when the pointer rests on it and the entry is cut.
class WindowAids : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                nameControlsAfterLabels(*widget);
                tooltipsForCutTexts(*widget);
            }
        } else if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            return showCutEntry(static_cast<QWidget*>(watched), static_cast<QHelpEvent*>(event));
        }
        return false;
    }

private:
    static bool showCutEntry(QWidget* viewport, QHelpEvent* help)
    {
        auto* view = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
        if (!view || view->viewport() != viewport)
            return false;
        const QModelIndex index = view->indexAt(help->pos());
        if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect place = view->visualRect(index);
        if (view->fontMetrics().horizontalAdvance(text) + 8 <= std::min(place.width(), viewport->width()))
            return false;
        QToolTip::showText(help->globalPos(), text, viewport, place);
        return true;
    }
};

bool textIsCut(const QWidget& control, const QString& text, int available)
{
    return control.fontMetrics().horizontalAdvance(text) > available;
}

} // namespace

void installAccessibleNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        qApp->installEventFilter(new WindowAids(qApp));
        return true;
    }();
    (void)installed;
}

void nameControlsAfterLabels(QWidget& window)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        QWidget* control = label->buddy();
        if (control && control->accessibleName().isEmpty())
            control->setAccessibleName(QString(label->text()).remove(u'&'));
    }
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QAbstractItemView*>(child))
            controls << child;
    }
    for (QWidget* control : controls) {
        if (!control->accessibleName().isEmpty() || qobject_cast<QComboBox*>(control->parentWidget()))
            continue;
        // The nearest label above the control that overlaps it sideways, else the nearest on its left
        // on the same line.
        QLabel* best = nullptr;
        int bestDistance = INT_MAX;
        const QRect place = control->geometry();
        for (QLabel* label : labels) {
            if (label->parentWidget() != control->parentWidget() || label->text().trimmed().isEmpty())
                continue;
            const QRect at = label->geometry();
            int distance = INT_MAX;
            if (at.bottom() <= place.top() + 4 && place.top() - at.bottom() < 60 && at.right() >= place.left() &&
                at.left() <= place.right())
                distance = place.top() - at.bottom();
            else if (at.right() <= place.left() + 4 && place.left() - at.right() < 200 && at.top() < place.bottom() &&
                     at.bottom() > place.top())
                distance = 1000 + place.left() - at.right();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = label;
            }
        }
        if (best)
            control->setAccessibleName(QString(best->text()).remove(u'&').simplified());
    }
}

void tooltipsForCutTexts(QWidget& window)
{
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        if (box->toolTip().isEmpty() && textIsCut(*box, box->text(), box->width() - indicator))
            box->setToolTip(box->text());
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (frame->toolTip().isEmpty() && textIsCut(*frame, frame->title(), frame->width() - 16))
            frame->setToolTip(frame->title());
    }
}

} // namespace pelvarin
