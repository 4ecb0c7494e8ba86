#include "TestFiles.h"

#include "core/text/TextCodec.h"

#include <QFile>
#include <QStringList>

namespace pelvarin::test {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray crlfLines(const QStringList& lines, bool cp932)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    if (cp932)
        return encodeDataText(text, TextEncoding::Cp932);
    return text.toUtf8();
}

} // namespace pelvarin::test
