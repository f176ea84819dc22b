#include "prompter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "layout.h"
#include "stacking.h"

namespace veltra {

namespace {

// The text a message box shows so that it fits the screen whatever the
// message: a run of characters too wide for a line gets a point where the
// box may break it (a zero-width space), and a text that would fill more
// than half the screen's height is cut after the lines that fit, with "..."
// as a quoted text is cut. A message that fits, breaking only where the box
// breaks lines itself, shows as it is.
QString FitToScreen(const QString& text, const QFont& font, const QRect& screen) {
  // A message box wraps a long text at half the screen's width, at most 500
  // px, less its margins; the lines here are a little narrower than that.
  const int width = std::max(100, std::min(screen.width() / 2, 500) - 80);
  const int lines = std::max(3, screen.height() / 2 / std::max(1, QFontMetrics(font).lineSpacing()));
  // No more characters can show than one per pixel of every line: a longer
  // text is cut to that before it is laid out.
  const std::size_t most = static_cast<std::size_t>(lines) * static_cast<std::size_t>(width);
  QString shown = static_cast<std::size_t>(text.size()) > most ? Q(QuotedText(U(text), most)) : text;

  // The lines the text takes, breaking a run of characters wherever it
  // meets a line's end; the label shows a line feed as a new line.
  QString laid = shown;
  laid.replace('\n', QChar::LineSeparator);
  QTextLayout layout(laid, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<qsizetype> starts;  // where each line after the first starts
  qsizetype cut = -1;             // where the lines that fit end, if the text goes on
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (line.textStart() == 0) continue;
    // One line is kept free for the "..." of a cut text.
    if (static_cast<int>(starts.size()) + 2 >= lines) {
      cut = line.textStart();
      break;
    }
    starts.push_back(line.textStart());
  }
  layout.endLayout();

  if (cut >= 0) {
    // Cut as a quoted text is, after the characters that fit.
    const std::size_t characters = static_cast<std::size_t>(QStringView(shown).left(cut).toUcs4().size());
    shown = Q(QuotedText(U(shown), characters));
  }
  // The label breaks lines only where the text allows it (at blanks and the
  // like): a run broken here inside gets a zero-width space there, a point
  // where the label may break it too. From the last start back, so that the
  // earlier ones stay put.
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
  std::vector<qsizetype> inside;
  for (qsizetype start : starts) {
    breaks.setPosition(start);
    if (!breaks.isAtBoundary()) inside.push_back(start);
  }
  for (auto s = inside.rbegin(); s != inside.rend(); ++s) shown.insert(*s, QChar(0x200B));
  return shown;
}

}  // namespace

Answer DialogPrompter::Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) {
  // Above the window the user is in (the file dialog when its OK speaks,
  // Form1 when one of its commands does), or else the caller's.
  QWidget* owner = QApplication::activeWindow();
  if (!owner || !owner->isVisible()) owner = parent ? parent->window() : nullptr;
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  QMessageBox box(QMessageBox::NoIcon, title, QString(),
                  buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok);
  // A message is plain text, whatever a quoted text in it looks like.
  box.setTextFormat(Qt::PlainText);
  box.setText(screen ? FitToScreen(text, box.font(), screen->availableGeometry()) : text);
  KeepAbove(&box, owner);
  int r = box.exec();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DialogPrompter::Beep() { QApplication::beep(); }

}  // namespace veltra
