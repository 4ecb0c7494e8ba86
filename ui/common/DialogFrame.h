#pragma once

class QDialog;
class QWidget;

namespace pelvarin {

// How captions are fitted where a substitute font widens them (see fitCaptionsToFont).
enum class CaptionFit {
    ShrinkFont, // the label keeps its drawn size; its font gets smaller until the text fits
    GrowLabel   // a left-aligned label grows right or down within its container, keeping its font
};

// The border of a fixed dialog. Both have a title bar and a close box, and no minimise or maximise button.
enum class DialogBorder {
    FixedSingle, // a thin border, the program's icon and system menu in the title bar
    FixedDialog  // the raised dialog frame, a title bar without the icon (the about box)
};

// How a fixed dialog is framed.
struct DialogFrame
{
    // Whether Escape closes the dialog (rejects it). Dialogs without a cancel button keep Escape from
    // closing them.
    bool escapeCloses = true;
    CaptionFit captions = CaptionFit::ShrinkFont;
    DialogBorder border = DialogBorder::FixedSingle;
};

// Gives dialog its border and fixes it at the size its form was drawn with (a dialog that grows with its
// contents sets its own fixed size afterwards), and fits its captions to the font (fitCaptionsToFont). Call
// it after setupUi and after the fonts are applied.
void frameDialog(QDialog& dialog, const DialogFrame& frame);

// Fits every caption of window to the font. The forms are drawn for "ＭＳ Ｐゴシック"; a machine without it
// falls back to a Gothic font with wider kana, which would cut text off at a label's edge. With the
// intended font nothing changes. Two ways are kept because their windows' drawn designs differ: the
// entry, editor, rename, export and about windows keep every control exactly where it is drawn, so
// their labels keep their size and take a smaller font; the combine dialog's bold headings keep their
// font and grow into the free room of their frames instead.
void fitCaptionsToFont(QWidget& window, CaptionFit fit = CaptionFit::ShrinkFont);

} // namespace pelvarin
