#include "ValueInput.h"

#include <QLineEdit>
#include <QValidator>

namespace pelvarin {

namespace {

// A validator sees committed text only (never an input method's preedit) and may rewrite it; it
// accepts everything, so the number rule and its message stay the convert button's.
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

QString foldFullWidthNumber(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        const char16_t code = c.unicode();
        if (code >= u'０' && code <= u'９')
            c = QChar(char16_t(u'0' + (code - u'０')));
        else if (code == u'＋')
            c = u'+';
        else if (code == u'－' || code == u'−')
            c = u'-';
        else if (code == u'．')
            c = u'.';
        else if (code == u'Ｅ')
            c = u'E';
        else if (code == u'ｅ')
            c = u'e';
    }
    return folded;
}

void foldFullWidthNumbersIn(QLineEdit& box)
{
    box.setValidator(new FullWidthNumberFolder(&box));
}

} // namespace pelvarin
