#include "Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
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

// A caption as a screen reader says it: without the access key's mark.
QString withoutAccessKey(const QString& caption)
{
    return QString(caption).remove(u'&');
}

// Whether a label beside control names it (the label's buddy), as Qt looks for one.
bool hasBuddyLabel(const QWidget& control)
{
    if (const QWidget* parent = control.parentWidget()) {
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == &control)
                return true;
    }
    return false;
}

// A control with a caption of its own: a frame's title is no label of it then.
bool hasOwnCaption(const QWidget& control)
{
    if (!control.accessibleName().isEmpty() || !control.accessibleDescription().isEmpty() ||
        qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QLabel*>(&control))
        return true;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && !button->text().isEmpty())
        return true;
    return hasBuddyLabel(control);
}

bool isLine(const QWidget& widget)
{
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    return frame && (frame->frameShape() == QFrame::VLine || frame->frameShape() == QFrame::HLine);
}

// A drawn line divides; it says nothing, and the frame around it does not name it.
class AccessibleLine : public QAccessibleWidget
{
public:
    explicit AccessibleLine(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Separator)
    {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
};

// Qt's own interface of a control inside a titled frame, but for two things Qt takes from the frame: it
// names a frame inside a frame by the outer frame's title, and it reports the frame as a second label of a
// control that has a label of its own, so that a screen reader says both. Everything else (a list's entry,
// its child list and its events, a text box's text) is Qt's.
class FramedControl : public QAccessibleInterface
{
public:
    explicit FramedControl(QAccessibleInterface* own)
        : m_own(own)
    {}

    bool isValid() const override { return m_own->isValid(); }
    QObject* object() const override { return m_own->object(); }
    QWindow* window() const override { return m_own->window(); }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations = m_own->relations(match);
        const QWidget* control = widget();
        if (control && hasOwnCaption(*control)) {
            const QObject* frame = control->parentWidget();
            relations.removeIf([frame](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
                return relation.second == QAccessible::Label && relation.first && relation.first->object() == frame;
            });
        }
        return relations;
    }

    QAccessibleInterface* focusChild() const override { return m_own->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_own->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_own->parent(); }
    QAccessibleInterface* child(int index) const override { return m_own->child(index); }
    int childCount() const override { return m_own->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_own->indexOfChild(child); }

    QString text(QAccessible::Text t) const override
    {
        const auto* frame = qobject_cast<const QGroupBox*>(widget());
        if (t == QAccessible::Name && frame && frame->accessibleName().isEmpty())
            return withoutAccessKey(frame->title());
        return m_own->text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override { m_own->setText(t, text); }
    QRect rect() const override { return m_own->rect(); }
    QAccessible::Role role() const override { return m_own->role(); }
    QAccessible::State state() const override { return m_own->state(); }
    QColor foregroundColor() const override { return m_own->foregroundColor(); }
    QColor backgroundColor() const override { return m_own->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return m_own->interface_cast(type); }
    void virtual_hook(int id, void* data) override { m_own->virtual_hook(id, data); }

private:
    QWidget* widget() const
    {
        QObject* object = m_own->object();
        return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    }

    // Qt's cache owns it, beside this one, and deletes both with the control.
    QAccessibleInterface* m_own;
};

// While Qt's own interface of a control is being made for a FramedControl to wear.
bool makingQtsOwn = false;

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (makingQtsOwn || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (isLine(*widget))
        return new AccessibleLine(widget);
    // A window made from a plain widget (the mini, search and all-units windows) would be a mere
    // filler to a screen reader, which then does not say the window's title as the user enters it.
    if (className == QLatin1String("QWidget") && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Asked once, for the class the control is (Qt asks again for each base class until one answers).
    if (qobject_cast<QGroupBox*>(widget->parentWidget()) &&
        className == QLatin1String(object->metaObject()->className())) {
        makingQtsOwn = true;
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
        makingQtsOwn = false;
        return own ? new FramedControl(own) : nullptr;
    }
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
            control->setAccessibleName(withoutAccessKey(label->text()));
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
            control->setAccessibleName(withoutAccessKey(best->text()).simplified());
    }
    // A screen reader on Linux says a drop-down list by its chosen entry and finds what the list is for
    // through the label that names it; a list that no label names says it by its description.
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->accessibleDescription().isEmpty() && !list->accessibleName().isEmpty() && !hasBuddyLabel(*list))
            list->setAccessibleDescription(list->accessibleName());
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
