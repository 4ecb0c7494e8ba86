#pragma once

namespace pelvarin {

// Call once before the first window is made. From then on Enter on a focused push button presses it,
// in every window and dialog, message boxes included, as a Windows user expects. Nothing else about
// Enter changes: where the focus is not on a push button the key goes where it went before (a value
// box converts, a check box is not ticked), and no button becomes a hidden default that Enter would
// press from elsewhere. A push button only: a check box that Enter ticked would surprise the user.
void installEnterPressesFocusedButton();

} // namespace pelvarin
