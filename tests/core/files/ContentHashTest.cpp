#include "core/files/FileFingerprint.h"

#include <QByteArray>

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

// Bytes of a little over three 64 KiB stretches, the same every run.
QByteArray sampleBytes()
{
    std::mt19937 random(7);
    QByteArray bytes(3 * 64 * 1024 + 1000, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random());
    return bytes;
}

QByteArray hashInPieces(const QByteArray& bytes, qsizetype piece)
{
    ContentHash hash;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        hash.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    return hash.result();
}

// A file is hashed as it is read (256 KiB blocks) and as it is written (slices of about 1 MiB) and again
// as it is read back (1 MiB): however the bytes come, the same bytes give the same hash.
TEST(ContentHash, SameBytesInAnyPiecesGiveOneHash)
{
    const QByteArray bytes = sampleBytes();
    const QByteArray whole = hashInPieces(bytes, bytes.size());
    for (qsizetype piece : {1, 7, 4096, 65535, 65536, 65537, 100000, 256 * 1024})
        EXPECT_EQ(hashInPieces(bytes, piece), whole) << piece;
}

TEST(ContentHash, AnyChangeGivesAnotherHash)
{
    const QByteArray bytes = sampleBytes();
    const QByteArray before = hashInPieces(bytes, bytes.size());
    // One byte changed in the first stretch, at a stretch's edge, and in the short stretch at the end.
    for (qsizetype at : {qsizetype(0), qsizetype(65535), qsizetype(65536), bytes.size() - 1}) {
        QByteArray changed = bytes;
        changed[at] = char(changed[at] ^ 1);
        EXPECT_NE(hashInPieces(changed, 4096), before) << at;
    }
    EXPECT_NE(hashInPieces(bytes + '\0', 4096), before);     // a byte more
    EXPECT_NE(hashInPieces(bytes.chopped(1), 4096), before); // a byte less
    EXPECT_NE(hashInPieces(bytes.left(2 * 65536), 4096), hashInPieces(bytes.left(2 * 65536 + 1), 4096));
    EXPECT_NE(ContentHash().result(), hashInPieces(QByteArray(1, '\0'), 1)); // nothing, and one NUL
}

} // namespace
} // namespace pelvarin
