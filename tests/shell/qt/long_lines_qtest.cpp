// A line of a megabyte in a box: OPEN, RUN and SAVE of a file that holds one
// each end in moments, keep the line whole, and a message quotes it cut; a
// real message box fits the screen with its buttons in reach, whatever its
// text.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "box.h"
#include "program_window.h"
#include "render.h"
#include "two_channel.h"
#include "two_ipe.h"

using namespace veltra;
using namespace veltra::window_test;

namespace {

constexpr int kLongLine = 1000000;

// Far more than each step takes even on a slow machine (a fraction of a
// second, a few seconds under the sanitizers); what it catches is a step
// that grows with the square of the line, or waits for ever.
constexpr qint64 kStepLimitMs = 30000;

// The not-in-table message of a designation of more than 200 X's.
QString CutDesignationMessage() {
  return "ERRORE!! THE SECTION ((" + QString(int(kQuotedTextLimit), 'X') +
         "...)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION";
}

// What a real message box showed, read as soon as it was up, and how long
// it took to come up.
struct Shown {
  bool seen = false;
  QString text;
  QRect frame;              // the box on the screen, its frame included
  QRect screen;             // the screen's available area
  bool labelWhole = false;  // the label is as wide and high as its text needs
  bool buttonInside = false;
  bool plainText = false;   // shown as plain text, whatever it looks like
  qint64 ms = 0;
};

// The box is saved as the render `render`.
Shown AskForReal(const QString& text, const QString& render) {
  Shown shown;
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.seen = true;
    shown.ms = clock.elapsed();
    shown.frame = box->frameGeometry();
    shown.screen = box->screen()->availableGeometry();
    QLabel* label = nullptr;
    for (QLabel* l : box->findChildren<QLabel*>())
      if (l->isVisible() && !l->text().isEmpty()) label = l;
    if (label) {
      shown.text = label->text();
      shown.plainText = label->textFormat() == Qt::PlainText;
      shown.labelWhole = label->minimumSizeHint().width() <= label->width() &&
                         (!label->hasHeightForWidth() || label->heightForWidth(label->width()) <= label->height()) &&
                         QRect(label->mapTo(box, QPoint(0, 0)), label->size()).bottom() <= box->rect().bottom();
    }
    SaveRender(box, render);
    QAbstractButton* ok = box->buttons().value(0);
    shown.buttonInside = ok && box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()));
    box->accept();
  });
  DialogPrompter real;
  real.Ask(nullptr, text, "ERRORE BOX", Buttons::Ok);
  return shown;
}

}  // namespace

class LongLines : public QObject, ProgramWindow {
  Q_OBJECT

  // The file of the program's start values with line `line` `length` X's.
  QByteArray FileWithALongLine(int line, int length) {
    QByteArray bytes;
    const std::vector<int>& lines = form1().spec().file.lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
      bytes += (int(i) == line ? QByteArray(length, 'X') : box(lines[i])->text().toUtf8()) + "\r\n";
    return bytes;
  }

 private slots:
  void cleanup() { Stop(); }

  // OPEN puts the whole line into its box and runs RN, RUN again and SAVE
  // rewrites the file byte for byte; where the program quotes the
  // designation, its message quotes the line's first 200 characters and
  // "...". A message box of the whole line took seconds to lay out and
  // stood far beyond the screen.
  void aMegabyteLineOpensRunsAndSaves_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("line");  // of the file: the long one
    QTest::addColumn<bool>("quoted");
    QTest::newRow("Veltra1, the designation") << 1 << 0 << true;
    QTest::newRow("Veltra7, the designation") << 7 << 0 << true;
    QTest::newRow("Veltra11, the section name") << 11 << 0 << false;
  }
  void aMegabyteLineOpensRunsAndSaves() {
    QFETCH(int, program);
    QFETCH(int, line);
    QFETCH(bool, quoted);
    QVERIFY(Start(program == 1 ? TwoIpeProgram() : program == 7 ? TwoChannelProgram() : BoxProgram()));
    const QString name = "LONG." + QString::fromStdString(form1().spec().file.type);
    const int longBox = form1().spec().file.lines[std::size_t(line)];
    // A megabyte, or as much as the box holds.
    const int length = std::min(kLongLine, box(longBox)->maxLength());
    const QByteArray file = FileWithALongLine(line, length);
    WriteFile(name, file);
    QElapsedTimer clock;

    clock.start();
    OpenFile(qPrintable(name));
    const qint64 open = clock.restart();
    QCOMPARE(box(longBox)->text().size(), length);
    QVERIFY(results()->isVisible());
    const size_t messages = quoted ? 1 : 0;
    QCOMPARE(prompter->asked.size(), messages);

    clock.restart();
    button(&form1(), "RUN")->click();
    QTest::qWait(0);  // and RESULTS and the boxes painted
    const qint64 run = clock.restart();
    QCOMPARE(prompter->asked.size(), 2 * messages);
    // A listed line that holds the long text keeps all of it, and its rows
    // show no more than the list can: laying out every row of it took
    // minutes.
    const int lineHeight = QFontMetrics(results()->font()).lineSpacing();
    for (int i = 0; i < results()->count(); ++i) {
      if (results()->item(i)->text().size() < length) continue;
      QVERIFY(results()->item(i)->text().contains(box(longBox)->text()));
      QVERIFY(results()->visualItemRect(results()->item(i)).height() <=
              results()->viewport()->height() + 3 * lineHeight);
    }
    for (const Asked& a : prompter->asked) QCOMPARE(a.text, CutDesignationMessage());

    WriteFile(name, "CHANGED SINCE\r\n");
    clock.restart();
    action("MENSAVE")->trigger();
    const qint64 save = clock.restart();
    QCOMPARE(ReadFile(name), file);
    QCOMPARE(prompter->asked.size(), 2 * messages);

    qInfo("open %lld ms, RUN %lld ms, SAVE %lld ms", open, run, save);
    QVERIFY(open < kStepLimitMs && run < kStepLimitMs && save < kStepLimitMs);
  }

  // The real message box: a short message shows as it is; a long one, as
  // much of it as fits with "...", and a run of characters wider than the
  // box breaks where it meets the box's edge. Every box stays within the
  // screen, shows its whole label and has its OK inside it.
  void aMessageBoxFitsTheScreenWhateverItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("asItIs");  // not a character added
    const QString blanks = QString("WWWWWWW ").repeated(kLongLine / 8);
    QTest::newRow("a short message") << QString("ERRORE!! NOT ACCEPTABLE DATA FOR B1") << false << true;
    QTest::newRow("lines broken at blanks and hyphens")
        << "ERRORE!! THE SECTION ((" + QString("TOP-FLANGE WEB-").repeated(12) + ")) IS NOT IN THE TABLE" << false
        << true;
    QTest::newRow("a long designation, quoted") << CutDesignationMessage() << false << false;
    QTest::newRow("a megabyte without blanks") << "ERRORE!! ((" + QString(kLongLine, 'W') + "))" << true << false;
    QTest::newRow("a megabyte with blanks") << "ERRORE!! ((" + blanks + "))" << true << false;
    QTest::newRow("a long path") << "ERRORE!! CAN NOT SAVE THE FILE " + QString("/folder").repeated(600) + " ; REASON"
                                 << true << false;
    QTest::newRow("rich text") << QString("ERRORE!! THE SECTION ((<b>IPE140</b>)) IS NOT IN THE TABLE") << false << true;
  }
  void aMessageBoxFitsTheScreenWhateverItsText() {
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QFETCH(bool, asItIs);
    const Shown shown = AskForReal(text, QString("message_box_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(shown.seen);
    qInfo("%dx%d in %lld ms", shown.frame.width(), shown.frame.height(), shown.ms);
    QVERIFY(shown.frame.width() <= shown.screen.width() && shown.frame.height() <= shown.screen.height());
    QVERIFY(shown.labelWhole);
    QVERIFY(shown.buttonInside);
    QVERIFY(shown.plainText);
    // A break point added inside a run shows as nothing.
    QString plain = shown.text;
    plain.remove(QChar(0x200B));
    if (cut) {
      QVERIFY(plain.endsWith("..."));
      QVERIFY(text.startsWith(plain.chopped(3)));
      QVERIFY(plain.size() > 200);
    } else {
      QCOMPARE(plain, text);
    }
    if (asItIs) QCOMPARE(shown.text, text);
    // A megabyte took seconds to lay out.
    QVERIFY(shown.ms < 3000);
  }
};

QTEST_MAIN(LongLines)
#include "long_lines_qtest.moc"
