#include "CommandOutput.h"

#include "core/text/TextCodec.h"

namespace pelvarin::cli {

// Every line goes out as the user should see it: bytes of the data file that did not decode as U+FFFD,
// and on a terminal control codes spelled out.
void CommandOutput::line(const QString& text)
{
    const QString shown = displayText(text);
    out += (target.outIsTerminal ? terminalSafe(shown) : shown) + u'\n';
}

void CommandOutput::error(const QString& text)
{
    const QString shown = displayText(text);
    err += (target.errIsTerminal ? terminalSafe(shown) : shown) + u'\n';
}

void CommandOutput::fields(const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += u'\t';
        const QString shown = displayText(texts[i]);
        out += target.outIsTerminal ? terminalSafe(shown) : shown;
    }
    out += u'\n';
}

void fail(CommandOutput& output, const QString& message)
{
    output.error(message);
    output.exitCode = ExitUsage;
}

QString terminalSafe(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code == 0x7F)
            shown += QStringLiteral("\\x") + QString::number(int(code), 16).rightJustified(2, u'0').toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace pelvarin::cli
