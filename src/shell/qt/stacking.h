// Windows shown over another: each stays a top-level window of its own (the
// owner's enabled state does not pass to it) and is transient for the owner,
// so the window system never stacks the owner over it.
#pragma once

class QWidget;

namespace veltra {

// Makes `window` transient for `owner`, creating both platform windows now
// if they are not yet there. Nothing happens when either is null.
void KeepAbove(QWidget* window, QWidget* owner);

}  // namespace veltra
