// The section file through the real windows: what an open puts into the
// boxes is saved back byte for byte, a save the open would refuse writes
// nothing, a text the file cannot hold is refused,
// an older, shorter file that ends in an empty line leaves the boxes it lacks
// as they were, and the dialog starts in a folder that exists.
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include "box.h"
#include "h_section.h"
#include "program_window.h"
#include "section_file.h"
#include "three_ipe.h"

using namespace veltra;
using namespace veltra::window_test;

class SectionFileWindows : public QObject, ProgramWindow {
  Q_OBJECT

  // The box section program's start values after the section name.
  const QByteArray kOtherLines = "150\r\n10\r\n200\r\n8\r\n150\r\n10\r\n\r\n\r\n\r\n\r\n\r\n\r\n2400\r\n150\r\n";

  void Shortcut(const QKeySequence& seq) {
    ActivateForm1();
    QTest::keySequence(&form1(), seq);
  }

 private slots:
  void cleanup() { Stop(); }

  void anOpenedFileIsSavedBackByteForByte_data() {
    QTest::addColumn<QByteArray>("name");  // the section name's line
    // Lone CRs, control characters and every byte of the code page above 0x7F.
    QByteArray bytes("NA\rME\r\t\x1B\x7F");
    for (int b = 0x80; b < 0x100; ++b) bytes.append(static_cast<char>(b));
    QTest::newRow("every byte") << bytes;
    // Longer than a line edit holds unless told otherwise (32767).
    QTest::newRow("40000 characters") << QByteArray(40000, 'N');
    // As long as a line can be in a file of the largest size that opens.
    QTest::newRow("the largest file") << QByteArray(int(kMaxSectionFileBytes) - int(kOtherLines.size()) - 2, '\xE9');
  }
  void anOpenedFileIsSavedBackByteForByte() {
    QFETCH(QByteArray, name);
    QVERIFY(Start(BoxProgram()));
    // The other lines are the start values.
    const QByteArray file = name + "\r\n" + kOtherLines;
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

  // Whatever a save writes, an open reads back: a save whose file would be
  // larger than an open takes (two boxes of 600,000 characters, one full
  // box) is refused with a message, writes nothing and keeps the old file.
  void aSaveTheOpenWouldRefuseWritesNothing_data() {
    QTest::addColumn<QString>("how");  // SAVE AS over a file or of a new one, or Ctrl+S
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<int>("length");
    QTest::newRow("SAVE AS over a file, two boxes of 600,000") << "over" << QList<int>{1, 2} << 600000;
    QTest::newRow("SAVE AS of a new file, two boxes of 600,000") << "new" << QList<int>{1, 2} << 600000;
    QTest::newRow("Ctrl+S, one full box") << "Ctrl+S" << QList<int>{1} << int(kMaxSectionFileBytes);
  }
  void aSaveTheOpenWouldRefuseWritesNothing() {
    QFETCH(QString, how);
    QFETCH(QList<int>, boxes);
    QFETCH(int, length);
    QVERIFY(Start(BoxProgram()));
    app->form3().setFolder(dir->path());
    const QByteArray old = "OLD\r\n" + kOtherLines;
    if (how == "Ctrl+S") {
      box(1)->setText("OLD");
      ExpectSavedAs("A", "A.VLT11", old);
    } else if (how == "over") {
      WriteFile("A.VLT11", old);
      prompter->answers.push_back(Answer::Yes);  // to replacing the file
    }
    for (int n : boxes) box(n)->setText(QString(length, QChar('N')));
    QCOMPARE(box(1)->text().size(), length);
    const std::size_t before = prompter->asked.size();
    if (how == "Ctrl+S")
      Shortcut(QKeySequence("Ctrl+S"));
    else
      FileDialog("MENSAVEAS", "A");
    QCOMPARE(prompter->asked.size(), before + (how == "over" ? 2 : 1));
    const Asked& said = prompter->asked.back();
    QCOMPARE(said.text, "ERRORE!! CAN NOT SAVE THE FILE " + dir->filePath("A.VLT11") + " ; IT WOULD BE LARGER THAN 1 MB");
    QCOMPARE(said.title, QString("ERRORE BOX"));
    QVERIFY(ReadFile("A.VLT11") == (how == "new" ? QByteArray() : old));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), how == "new" ? 0 : 1);
    QCOMPARE(app->form3().isVisible(), how != "Ctrl+S");
    QCOMPARE(saveFlag(), how == "Ctrl+S");
  }

  // Half of a character (a lone surrogate) has no byte in the file: the save
  // refuses it by the box's label, as any other text the file cannot hold,
  // rather than write '?' in its place.
  void aLoneSurrogateIsRefusedOnSave_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a first half") << QString("A") + QChar(0xD800) + "B";
    QTest::newRow("a second half") << QString("A") + QChar(0xDC00) + "B";
    QTest::newRow("a first half at the end") << QString("AB") + QChar(0xDBFF);
  }
  void aLoneSurrogateIsRefusedOnSave() {
    QFETCH(QString, text);
    QVERIFY(Start(BoxProgram()));
    WriteFile("A.VLT11", "OLD\r\n");
    box(1)->setText(text);
    QCOMPARE(box(1)->text(), text);
    prompter->answers.push_back(Answer::Yes);  // to replacing the file
    FileDialog("MENSAVEAS", "A");
    QCOMPARE(prompter->asked.size(), size_t{2});
    QCOMPARE(prompter->asked[1].text, QString("ERRORE!! THE TEXT OF ((SECTIONNAME)) CAN NOT BE SAVED IN THE FILE"));
    QCOMPARE(prompter->asked[1].title, QString("ERRORE BOX"));
    QCOMPARE(ReadFile("A.VLT11"), QByteArray("OLD\r\n"));
    QVERIFY(app->form3().isVisible());
    QVERIFY(!saveFlag());
  }

  // A pipe or a folder named like a section file is no file that is missing:
  // OPEN refuses it as what it is, without opening it, and asks nothing.
  void anOpenOfWhatIsNotAFileSaysWhatItIs_data() {
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a pipe") << true << "IT IS NOT A FILE";
    QTest::newRow("a folder") << false << "IS A DIRECTORY";
  }
  void anOpenOfWhatIsNotAFileSaysWhatItIs() {
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    QVERIFY(Start(BoxProgram()));
    const QString path = dir->filePath("P.VLT11");
    if (pipe)
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
      QVERIFY(QDir(dir->path()).mkdir("P.VLT11"));
    FileDialog("MENOPEN", "P");
    ExpectOneMessage("ERRORE!! CAN NOT OPEN THE FILE " + path + " ; " + reason, "ERRORE BOX");
    QVERIFY(app->form3().isVisible());
    QVERIFY(!form1().isEnabled());
    QVERIFY(!saveFlag());
  }

  // Started in a working folder that was removed since, the dialog is in the
  // home folder: the removed folder read as an empty one, which became the
  // root folder, and a SAVE AS wrote there.
  void aRemovedWorkingFolderGivesTheHomeFolder() {
    const QString working = QDir::currentPath();
    {
      QTemporaryDir gone;
      QVERIFY(QDir::setCurrent(gone.path()));
      QVERIFY(gone.remove());
    }
    ScriptedPrompter answers;
    Application removed(BoxProgram(), &answers);
    QVERIFY(QDir::setCurrent(working));
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    QCOMPARE(removed.form3().folder(), home);
    removed.form3().findChild<QLineEdit*>("Text1")->setText("A");
    QCOMPARE(removed.form3().path(), QDir::toNativeSeparators(QDir(home).filePath("A.VLT11")));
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
