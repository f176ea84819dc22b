// Every covered program on its real windows, one check each for all of them:
// NEW asks the same question; RESULTS, in the program's type, lists every
// worked example (the run corpus files "<program>-example-...") without
// sideways scrolling; the property view Form2 shows every line of every
// option without scrolling, and comes up where its program places it.
// Renders of the widest RESULTS and the longest property view are left for a
// look.
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include "layout.h"
#include "program_window.h"
#include "registry.h"
#include "render.h"
#include "run_script.h"

using namespace veltra;
using namespace veltra::window_test;
using veltra::fuzz::CoveredProgram;

namespace {

// Why a line of a list box, as laid out now, is not wholly in view: the
// list scrolls sideways (or, unless `scrolls`, up and down), or a line
// reaches out of the visible area or past its row. A line that `wraps` may
// take several rows, carried over at its blanks. Empty when all show.
QString Unseen(QListWidget* list, bool wraps, bool scrolls) {
  list->doItemsLayout();
  QCoreApplication::processEvents();
  if (list->horizontalScrollBar()->maximum() > 0) return "the list scrolls sideways";
  if (!scrolls && list->verticalScrollBar()->maximum() > 0) return "the list scrolls up and down";
  const QRect visible = list->viewport()->rect();
  // The room the rows leave the text on either side.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const QFontMetrics metrics = list->fontMetrics();
  for (int i = 0; i < list->count(); ++i) {
    const QString text = list->item(i)->text();
    const QRect row = list->visualItemRect(list->item(i));
    const QRect room = row.adjusted(margin, 0, -margin, 0);
    const QRect needs = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                             wraps ? Qt::TextWordWrap : Qt::TextSingleLine, text);
    const bool inView = row.left() >= visible.left() && row.right() <= visible.right() &&
                        (scrolls || (row.top() >= visible.top() && row.bottom() <= visible.bottom()));
    // A row as high as the type's line spacing may be a rounding pixel lower
    // than the text's bounding box.
    if (!inView || needs.width() > room.width() || needs.height() > row.height() + 1)
      return QString("line %1 cut: %2").arg(i + 1).arg(text);
  }
  return QString();
}

}  // namespace

class EveryProgramsWindows : public QObject, ProgramWindow {
  Q_OBJECT

 private slots:
  void cleanup() { Stop(); }

  void newAsksTheSameQuestion() {
    for (const CoveredProgram& p : fuzz::CoveredPrograms()) {
      QVERIFY2(Start(p.spec), p.name.c_str());
      NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
      Stop();
    }
  }

  // RESULTS takes the type of the program's boxes, the eight-point type the
  // windows were laid out for, and each worked example's lines fit its
  // width.
  void resultsListEveryWorkedExampleWithoutSidewaysScrolling() {
    for (const CoveredProgram& p : fuzz::CoveredPrograms()) {
      const std::vector<fuzz::WorkedExample> examples = fuzz::WorkedExamples(p, VELTRA_RUN_CORPUS);
      QVERIFY2(!examples.empty(), p.name.c_str());
      QVERIFY2(Start(p.spec), p.name.c_str());
      QCOMPARE(results()->font().pixelSize(), box(p.spec.boxes.front().number)->font().pixelSize());
      QString widest;
      int widestLine = -1;
      for (const fuzz::WorkedExample& e : examples) {
        const QString what = QString::fromStdString(p.name + " " + e.name);
        for (const TextBoxSpec& b : p.spec.boxes) box(b.number)->setText(QString::fromStdString(e.boxes.at(b.number)));
        button(&form1(), "RUN")->click();
        QVERIFY2(results()->isVisible(), qPrintable(what));
        const QString unseen = Unseen(results(), true, true);
        QVERIFY2(unseen.isEmpty(), qPrintable(what + ": " + unseen));
        for (int i = 0; i < results()->count(); ++i) {
          const int w = results()->fontMetrics().horizontalAdvance(results()->item(i)->text());
          if (w > widestLine) {
            widestLine = w;
            widest = QString::fromStdString(e.name);
          }
        }
      }
      // The example with the widest line, listed again for its picture.
      for (const fuzz::WorkedExample& e : examples)
        if (QString::fromStdString(e.name) == widest) {
          for (const TextBoxSpec& b : p.spec.boxes)
            box(b.number)->setText(QString::fromStdString(e.boxes.at(b.number)));
          button(&form1(), "RUN")->click();
        }
      SaveRender(results(), QString::fromStdString(p.name) + "_results_" + widest);
      Stop();
    }
  }

  // Every option's "View Properties", in every program with a picker.
  void form2ShowsEveryLineWithoutScrolling() {
    for (const CoveredProgram& p : fuzz::CoveredPrograms()) {
      if (!p.spec.picker) continue;
      QVERIFY2(Start(p.spec), p.name.c_str());
      OpenPicker(p.spec.picker->buttons.front().name.c_str());
      for (std::size_t k = 0; k < p.spec.picker->options.size(); ++k) {
        const QString what = QString::fromStdString(p.name + " " + p.spec.picker->options[k].designation);
        option(static_cast<int>(k))->click();
        button(dialog(), "Command1")->click();
        QVERIFY2(QTest::qWaitForWindowExposed(form2()), qPrintable(what));
        QVERIFY2(list1()->count() >= 17, qPrintable(what));
        const QString unseen = Unseen(list1(), false, false);
        QVERIFY2(unseen.isEmpty(), qPrintable(what + ": " + unseen));
      }
      SaveRender(form2(), QString::fromStdString(p.name) + "_form2_last_option");
      Stop();
    }
  }

  // Form2's client area comes up at its program's place; where the program
  // leaves the place to the window system, Form2's frame comes up beside
  // the picker's, clear of it, inside the screen. It comes up so each time
  // it was hidden; once up, it stays where the user moves it.
  void form2ComesUpWhereItsProgramPlacesIt() {
    struct Place {
      const char* program;
      std::optional<QPoint> twips;  // none: beside the picker
    };
    const Place places[] = {
        {"Veltra1", QPoint(60, 345)},   {"Veltra2", QPoint(2820, 4890)}, {"Veltra3", {}},
        {"Veltra4", QPoint(2820, 4890)}, {"Veltra5", QPoint(2820, 4890)}, {"Veltra6", QPoint(2820, 4890)},
        {"Veltra7", {}},                 {"Veltra8", {}},                 {"Veltra9", {}},
        {"Veltra12", {}},
    };
    for (const CoveredProgram& p : fuzz::CoveredPrograms()) {
      if (!p.spec.picker) continue;
      const Place* place = nullptr;
      for (const Place& c : places)
        if (p.name == c.program) place = &c;
      QVERIFY2(place, p.name.c_str());
      QVERIFY2(Start(p.spec), p.name.c_str());
      auto expectInPlace = [&](const char* when) {
        const QString what = QString::fromStdString(p.name) + " " + when;
        if (place->twips) {
          QVERIFY2(form2()->geometry().topLeft() == QPoint(Px(place->twips->x()), Px(place->twips->y())),
                   qPrintable(what));
          return;
        }
        const QRect frame = form2()->frameGeometry();
        QVERIFY2(!frame.intersects(dialog()->frameGeometry()), qPrintable(what));
        QVERIFY2(dialog()->screen()->availableGeometry().contains(frame), qPrintable(what));
      };
      OpenPicker(p.spec.picker->buttons.front().name.c_str());
      button(dialog(), "Command1")->click();
      QVERIFY(QTest::qWaitForWindowExposed(form2()));
      expectInPlace("first View Properties");
      // Moved by the user, it stays there through the next View Properties.
      const QPoint moved = form2()->geometry().topLeft() + QPoint(13, 17);
      form2()->move(form2()->pos() + QPoint(13, 17));
      button(dialog(), "Command1")->click();
      QCOMPARE(form2()->geometry().topLeft(), moved);
      // Closed, it comes up in its place again, the picker left and opened
      // again in between.
      form2()->close();
      button(dialog(), "CancelButton")->click();
      OpenPicker(p.spec.picker->buttons.front().name.c_str());
      button(dialog(), "Command1")->click();
      expectInPlace("after a close");
      button(dialog(), "CancelButton")->click();
      Stop();
    }
  }
};

QTEST_MAIN(EveryProgramsWindows)
#include "windows_qtest.moc"
