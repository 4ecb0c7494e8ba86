#pragma once

#include "core/text/TextCodec.h"
#include "tests/support/StoredNames.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace pelvarin::test {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// The bytes of a file's text as the program's writer makes them (dataTextEncoding, encodeDataPieces): in
// wanted, or UTF-8 with a byte order mark where those would not read back as the same text.
QByteArray fileBytes(const QString& text, TextEncoding wanted);

// Bytes of a data file written the way the program writes it: each given line followed by CR LF,
// encoded as UTF-8 (pass cp932 = true for code page 932).
QByteArray crlfLines(const QStringList& lines, bool cp932 = false);

// Paths in folder that name no file the system can reach, each with the reason the system gives for it (in
// the catalogue's words): behind a folder this user may not enter, a link to itself, a link through a name
// too long. Made on construction; the closed folder is opened again when the object goes. POSIX.
class UnreachablePaths
{
public:
    struct Path
    {
        QString path;
        QString reason;
    };
    explicit UnreachablePaths(const QString& folder);
    ~UnreachablePaths();
    UnreachablePaths(const UnreachablePaths&) = delete;
    UnreachablePaths& operator=(const UnreachablePaths&) = delete;
    const std::vector<Path>& paths() const { return m_paths; }

private:
    QString m_closed;
    std::vector<Path> m_paths;
};

// A fixture that gives every test its own temporary directory.
class TempDirTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
};

} // namespace pelvarin::test
