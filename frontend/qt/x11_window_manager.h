// The two things this program asks of an X11 window manager directly, because Qt has no call for
// them: the frame it will draw around a window not yet shown, and keeping a window that offers no
// maximize from staying maximized. On any other platform, and with no window manager, neither
// does anything.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace pendulix {

// Asks the window manager now for the frame FrameExtentsBeforeFirstShow gives later, so that the
// manager answers while the window is still being built. Creates `window`'s platform window:
// call it once its window flags are set.
void AskFrameExtents(QWidget* window);

// The frame (left, top, right, bottom) that the window manager will put around `window`, which is
// created but not yet shown, as the manager estimates it when asked (now, unless AskFrameExtents
// asked before); nothing when no X11 window manager answers within a quarter of a second.
std::optional<QMargins> FrameExtentsBeforeFirstShow(QWidget* window);

// Some managers draw a maximize button and maximize on a double click on the title bar even though
// the window asks for neither. From now on, whenever the manager reports `window` maximized in
// either direction, it is asked to take the maximize back.
void UndoMaximizeByWindowManager(QWidget* window);

}  // namespace pendulix
