/*
 * Reads and writes whole files for tests, builds the bytes of a data file from text, and sets up
 * paths that cannot be opened. crlfLines joins its lines into one text and passes it to fileBytes
 * for code page 932, but encodes UTF-8 directly.
 */
#include "TestFiles.h"

#include "core/text/TextCodec.h"

#include <QDir>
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

QByteArray fileBytes(const QString& text, TextEncoding wanted)
{
    // Handed over twice, to settle the encoding and then to encode, so it must yield the same text
    // at each call.
    const TextPieces whole = [&text](const TextPieceSink& each) { return each(text); };
    QByteArray bytes;
    encodeDataPieces(whole, dataTextEncoding(whole, wanted), [&bytes](QByteArrayView piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

QByteArray crlfLines(const QStringList& lines, bool cp932)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    if (cp932)
        return fileBytes(text, TextEncoding::Cp932);
    return text.toUtf8();
}

UnreachablePaths::UnreachablePaths(const QString& folder)
    : m_closed(folder + QStringLiteral("/closed"))
{
    QDir().mkpath(m_closed);
    writeBytes(m_closed + QStringLiteral("/Pelvarin.dat"), " 1 \r\n");
    // Closed after the file is written, since an ordinary user can create nothing in it from here
    // on.
    QFile::setPermissions(m_closed, {});
    const QString loop = folder + QStringLiteral("/loop.dat");
    QFile::link(loop, loop);
    const QString longLink = folder + QStringLiteral("/long.dat");
    // 300 characters are more than the 255 that common file systems allow in one name.
    QFile::link(QString(300, u'a') + QStringLiteral("/Pelvarin.dat"), longLink);
    m_paths = {
        {m_closed + QStringLiteral("/Pelvarin.dat"), QStringLiteral("アクセスが拒否されました")},
        {loop, QStringLiteral("シンボリックリンクの階層が多すぎます")},
        {longLink, QStringLiteral("ファイル名が長すぎます")},
    };
}

UnreachablePaths::~UnreachablePaths()
{
    // Without the owner's rights back, the folder could not be emptied and removed.
    QFile::setPermissions(m_closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace pelvarin::test
