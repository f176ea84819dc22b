// The section file through the real windows: what an open puts into the
// boxes is saved back byte for byte, and an older, shorter file that ends in
// an empty line leaves the boxes it lacks as they were.
#include <QtTest>

#include "box.h"
#include "h_section.h"
#include "program_window.h"
#include "three_ipe.h"

using namespace veltra;
using namespace veltra::window_test;

class SectionFileWindows : public QObject, ProgramWindow {
  Q_OBJECT

  void Shortcut(const QKeySequence& seq) {
    ActivateForm1();
    QTest::keySequence(&form1(), seq);
  }

 private slots:
  void cleanup() { Stop(); }

  void anOpenedFileIsSavedBackByteForByte() {
    QVERIFY(Start(BoxProgram()));
    // The section name with lone CRs, control characters and every byte of
    // the code page above 0x7F; the other lines the start values.
    QByteArray name("NA\rME\r\t\x1B\x7F");
    for (int b = 0x80; b < 0x100; ++b) name.append(static_cast<char>(b));
    const QByteArray file = name + "\r\n150\r\n10\r\n200\r\n8\r\n150\r\n10\r\n\r\n\r\n\r\n\r\n\r\n\r\n2400\r\n150\r\n";
    WriteFile("A.VLT11", file);
    app->form3().setFolder(dir->path());
    FileDialog("MENOPEN", "A");
    QVERIFY(saveFlag());
    QCOMPARE(box(1)->text().size(), name.size());
    WriteFile("A.VLT11", "CHANGED SINCE\r\n");
    Shortcut(QKeySequence("Ctrl+S"));
    QCOMPARE(ReadFile("A.VLT11"), file);
    QCOMPARE(prompter->asked.size(), size_t{0});
  }

  void olderFileEndingInAnEmptyLineKeepsTheBoxesItLacks_data() {
    QTest::addColumn<int>("program");      // 2: three IPE, 3: H-section
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kept");         // a box the older file lacks
    QTest::addColumn<int>("read");         // a box it has
    QTest::addColumn<QString>("readText");
    QTest::newRow("Veltra2, ten lines") << 2 << QByteArray("S2\r\nIPE160\r\n164\r\n300\r\n10\r\n\r\n\r\n\r\n\r\n120\r\n\r\n")
                                        << 11 << 10 << "120";
    QTest::newRow("Veltra3, five lines") << 3 << QByteArray("IPE140\r\nIPE140\r\n500\r\n10\r\nCOLUMN\r\n\r\n") << 5 << 11
                                         << "COLUMN";
  }
  void olderFileEndingInAnEmptyLineKeepsTheBoxesItLacks() {
    QFETCH(int, program);
    QFETCH(QByteArray, file);
    QFETCH(int, kept);
    QFETCH(int, read);
    QFETCH(QString, readText);
    QVERIFY(Start(program == 2 ? ThreeIpeProgram() : HSectionProgram()));
    box(kept)->setText("8");
    WriteFile(program == 2 ? "OLD.VLT02" : "OLD.VLT03", file);
    app->form3().setFolder(dir->path());
    FileDialog("MENOPEN", "OLD");
    QVERIFY(!app->form3().isVisible());
    QVERIFY(saveFlag());
    QCOMPARE(box(read)->text(), readText);
    QCOMPARE(box(kept)->text(), QString("8"));
  }
};

QTEST_MAIN(SectionFileWindows)
#include "section_file_qtest.moc"
