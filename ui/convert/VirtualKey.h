#pragma once

#include <Qt>

namespace pelvarin {

// The Windows virtual-key code of a key (Ctrl 17, M 77, letters 65-90, digits 48-57, ...), the codes
// the mini window's key table is indexed by. Keys typed with Shift map to the key that carries them on
// a US keyboard (! is the 1 key). 0 for a key that has no code.
int windowsVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace pelvarin
