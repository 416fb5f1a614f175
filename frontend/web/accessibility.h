// What a screen reader learns of the page beyond what its elements tell it: the result described
// on the button, and announced in the page's polite live region.
#pragma once

namespace pendulix {

// Writes the live region's text a moment after TForm::Announce emptied it: a region that changes
// from empty to a text is read out even when the text is the one it held before.
void WriteAnnouncement();

// Defined here too, as what a form tells screen readers:
//   TForm::Describe gives a control the accessible description, or none for an empty one; a
//   screen reader reads it when the focus comes to the control.
//   TForm::Announce has screen readers speak a text now, once, however often the same text is
//   announced, through the page's polite live region; an empty text empties the region, but
//   for a text announced a moment before and not yet written there, which is read all the same.

}  // namespace pendulix
