#include "stacking.h"

#include <QWidget>
#include <QWindow>

namespace veltra {

void KeepAbove(QWidget* window, QWidget* owner) {
  if (!window || !owner || window == owner) return;
  window->winId();
  owner->winId();
  window->windowHandle()->setTransientParent(owner->windowHandle());
}

}  // namespace veltra
