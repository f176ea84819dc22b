// The shape window: paints the display list of the last SHOW SHAPE. Built
// from the program's description of it (caption, client size, place, END
// button, what END and loading do to Form1, orientation of the user scale).
#pragma once

#include <QWidget>

#include "drawing.h"
#include "program.h"

namespace veltra {

class Form1;

class Form4 : public QWidget {
  Q_OBJECT
 public:
  explicit Form4(Form1& form1);

  // Shows the window (brought forward if up) and replaces its drawing.
  void ShowDrawing(const Drawing& drawing);
  const Drawing& drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Form1& form1_;
  ShapeWindowSpec spec_;
  Drawing drawing_;
};

}  // namespace veltra
