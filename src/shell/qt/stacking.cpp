#include "stacking.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace veltra {

namespace {

// Room left between the two frames, in pixels.
constexpr int kGap = 8;

// The frame's edges around the client area of a window.
QMargins FrameOf(const QWidget* w) {
  const QRect frame = w->frameGeometry(), client = w->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

// The start of a run of `length` pixels from `from`, moved along its axis
// just as far as keeps it within [low, high]; `low` where the run is longer
// than that.
int Into(int from, int length, int low, int high) { return std::max(low, std::min(from, high - length + 1)); }

}  // namespace

void KeepAbove(QWidget* window, QWidget* owner) {
  if (!window || !owner || window == owner) return;
  window->winId();
  owner->winId();
  window->windowHandle()->setTransientParent(owner->windowHandle());
}

QRect BesideFrame(const QRect& beside, const QSize& size, const QRect& screen) {
  const int w = size.width(), h = size.height();
  const int top = Into(beside.top(), h, screen.top(), screen.bottom());
  const int left = Into(beside.left(), w, screen.left(), screen.right());
  const QRect places[] = {
      {beside.right() + 1 + kGap, top, w, h},   // right
      {beside.left() - kGap - w, top, w, h},    // left
      {left, beside.bottom() + 1 + kGap, w, h}, // below
      {left, beside.top() - kGap - h, w, h},    // above
  };
  for (const QRect& p : places)
    if (screen.contains(p) && !p.intersects(beside)) return p;
  return QRect(Into(places[0].left(), w, screen.left(), screen.right()), top, w, h);
}

void PlaceBeside(QWidget* window, const QWidget* beside) {
  if (!window || !beside) return;
  // A window that was shown keeps the frame it had.
  const QMargins own = FrameOf(window);
  const QMargins margins = own.isNull() ? FrameOf(beside) : own;
  const QScreen* screen = beside->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20));
  const QRect frame = BesideFrame(beside->frameGeometry(), window->size().grownBy(margins), available);
  window->setGeometry(frame.marginsRemoved(margins));
}

}  // namespace veltra
