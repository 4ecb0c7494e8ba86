#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace pelvarin {

// The keys the windows beside the main window share, whose rows are answers: Enter does what a double click
// on the current row does (choose(false)), Shift+Enter takes the other side (choose(true)), and Escape closes
// window. True when key was one of them, and so handled.
bool handleRowKey(QWidget& window, const QKeyEvent& key, const std::function<void(bool otherSide)>& choose);

} // namespace pelvarin
