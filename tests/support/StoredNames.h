#pragma once

#include "core/StoredName.h"

#include <QStringList>

#include <ostream>

namespace pelvarin {

// Tests compare a stored name with the text they expect it to hold, and print it when they differ.
inline bool operator==(const StoredName& name, const QString& text)
{
    return name.stored() == text;
}

inline void PrintTo(const StoredName& name, std::ostream* os)
{
    *os << name.stored().toStdString();
}

namespace test {

// Names given by a test in their stored form.
inline QList<StoredName> storedNames(const QStringList& texts)
{
    QList<StoredName> names;
    for (const QString& text : texts)
        names << StoredName(text);
    return names;
}

} // namespace test
} // namespace pelvarin
