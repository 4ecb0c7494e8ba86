#include "ValueInput.h"

#include "core/model/ValueText.h"

#include <QLineEdit>
#include <QValidator>

namespace pelvarin {

namespace {

// A validator sees committed text only (never an input method's preedit) and may rewrite it; it
// accepts everything, so each box's own number rule and its message stay with the button that reads it.
class FullWidthNumberFolder : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = foldFullWidthNumber(input);
        return Acceptable;
    }
};

} // namespace

void foldFullWidthNumbersIn(QLineEdit& box)
{
    box.setValidator(new FullWidthNumberFolder(&box));
}

} // namespace pelvarin
