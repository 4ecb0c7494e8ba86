#pragma once

#include <QByteArrayView>

#include <functional>

namespace pelvarin {

// Takes the bytes of a file piece by piece, in order; false when it could not take this piece, and whoever
// hands the pieces on then stops. The encoder of a file's text and the writer of a file both hand bytes on
// this way, so that a large file never needs to sit in memory whole.
using ByteSink = std::function<bool(QByteArrayView piece)>;

} // namespace pelvarin
