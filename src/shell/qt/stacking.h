// Windows shown over another: each stays a top-level window of its own (the
// owner's enabled state does not pass to it) and is transient for the owner,
// so the window system never stacks the owner over it. And where a window
// comes up beside another, clear of it.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace veltra {

// Makes `window` transient for `owner`, creating both platform windows now
// if they are not yet there. Nothing happens when either is null.
void KeepAbove(QWidget* window, QWidget* owner);

// The frame of a window of frame size `size` beside the frame `beside`,
// clear of it and inside `screen` (the screen's available area): to its
// right, tops aligned; where the screen has no room there, to its left,
// then below it and then above it, lefts aligned; each moved along the
// side it stands on as far as the screen needs. Where no side has room, the
// right-hand place moved into the screen.
QRect BesideFrame(const QRect& beside, const QSize& size, const QRect& screen);

// Places the window `window` beside the window `beside` as BesideFrame
// says, on the screen `beside` is on. A window never shown has no frame of
// its own yet: it is taken to have the frame of `beside`, a window of the
// same kind.
void PlaceBeside(QWidget* window, const QWidget* beside);

}  // namespace veltra
