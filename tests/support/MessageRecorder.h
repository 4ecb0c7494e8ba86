#pragma once

#include "core/Notify.h"

#include <QStringList>

namespace pelvarin::test {

// Collects what the core reports through its Notify callback.
struct MessageRecorder
{
    QStringList texts;
    Notify notifier()
    {
        return [this](const QString& text) { texts << text; };
    }
};

} // namespace pelvarin::test
