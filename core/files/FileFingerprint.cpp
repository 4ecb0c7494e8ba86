#include "core/files/FileFingerprint.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>

namespace pelvarin {

std::size_t ContentHash::next(std::size_t key, QByteArrayView stretch)
{
    const std::size_t hash = qHashBits(stretch.data(), std::size_t(stretch.size()), key);
    return hash != 0 ? hash : 1;
}

void ContentHash::add(QByteArrayView piece)
{
    if (!m_pending.isEmpty()) {
        const qsizetype taken = std::min(Stretch - m_pending.size(), piece.size());
        m_pending.append(piece.first(taken));
        piece = piece.sliced(taken);
        if (m_pending.size() < Stretch)
            return;
        m_key = next(m_key, m_pending);
        m_pending.resize(0);
    }
    for (; piece.size() >= Stretch; piece = piece.sliced(Stretch))
        m_key = next(m_key, piece.first(Stretch));
    m_pending.append(piece);
}

QByteArray ContentHash::result() const
{
    // The last stretch is hashed with its length, so bytes that differ only in how far they go differ here.
    const std::size_t hash = next(m_key, m_pending);
    QByteArray bytes(sizeof hash, Qt::Uninitialized);
    std::memcpy(bytes.data(), &hash, sizeof hash);
    return bytes;
}

} // namespace pelvarin
