// A sketch painted behind a window's controls: its lines and texts in its
// ink, on its own paper where it has one. It takes no clicks.
#pragma once

#include <QWidget>

#include "program.h"

namespace veltra {

class SketchView : public QWidget {
 public:
  // Placed at the sketch's origin (twips) in `parent`, its own size in
  // pixels, and put behind every other control there.
  SketchView(const Sketch& sketch, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Sketch sketch_;
};

}  // namespace veltra
