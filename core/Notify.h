#pragma once

#include <QString>

#include <functional>

namespace pelvarin {

// How the core shows a message (OK only). The window program routes it to a message box,
// the converter to stderr, tests to a recorder. An empty Notify shows nothing.
using Notify = std::function<void(const QString& text)>;

// Called now and then during a long read or write (once per block of the file), so that a window
// program can show that it is busy. An empty Progress does nothing.
using Progress = std::function<void()>;

} // namespace pelvarin
