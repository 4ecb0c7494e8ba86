#pragma once

#include <QString>

#include <utility>

namespace pelvarin {

// A group or unit name as the table stores it: each byte of the data file that did not decode is kept in it
// as an escape code point, a lone surrogate (core/text/EscapedByte.h), so that the name is written back with
// the bytes it was read with. No widget takes it: the one way from it to a control's text (or the converter's
// output) is displayText() (core/text/TextCodec.h), which shows each escape as U+FFFD, and the one way back
// from typed text is typedName(). The core reads and builds the stored form itself through stored() and the
// constructor.
class StoredName
{
public:
    StoredName() = default;
    explicit StoredName(QString stored)
        : m_stored(std::move(stored))
    {}

    const QString& stored() const { return m_stored; }
    bool isEmpty() const { return m_stored.isEmpty(); }

    friend bool operator==(const StoredName&, const StoredName&) = default;

private:
    QString m_stored;
};

// Text the user typed, as a name: every character stands for itself, a typed U+FFFD too.
inline StoredName typedName(const QString& typed)
{
    return StoredName(typed);
}

} // namespace pelvarin
