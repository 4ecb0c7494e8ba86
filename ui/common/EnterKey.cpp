#include "EnterKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace pelvarin {

namespace {

// Sees each key before the focused control does. The dialogs' buttons are not auto-default, so that no
// button is pressed by an Enter typed elsewhere; the focused button gets its Enter from here instead.
class EnterPressesFocusedButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A key is delivered to the control that has the focus.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        // A held Enter presses once: it must not open one dialog after another.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void installEnterPressesFocusedButton()
{
    static const bool installed = [] {
        qApp->installEventFilter(new EnterPressesFocusedButton(qApp));
        return true;
    }();
    (void)installed;
}

} // namespace pelvarin
