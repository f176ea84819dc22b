// Veltra7 driven as a user drives it: the channel picker and its property
// view, RUN and its input error, the section file, the focus ring, NEW,
// SHOW SHAPE on its own shape window, and the renders.
#include <QtTest>

#include "program_window.h"
#include "render.h"
#include "two_channel.h"

using namespace veltra;
using namespace veltra::window_test;

class Veltra7Windows : public QObject, ProgramWindow {
  Q_OBJECT

  QPushButton* selectButton() { return button(&form1(), "SelectButton"); }
  void OpenPicker() { ProgramWindow::OpenPicker("SelectButton"); }

 private slots:
  void init() { QVERIFY(Start(TwoChannelProgram())); }
  void cleanup() { Stop(); }

  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra7  2UNP  SECTION + VERTICAL&HORIZONTAL PLATES"));
    QCOMPARE(box(1)->text(), QString("UNP80"));
    QVERIFY(box(1)->isReadOnly());
    QCOMPARE(box(2)->text(), QString("0"));
    QCOMPARE(box(11)->text(), QString("SECTION1"));
    for (int n = 3; n <= 6; ++n) QVERIFY(box(n)->text().isEmpty());
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!form2()->isVisible());
    QVERIFY(!app->form4().isVisible());
    QCOMPARE(selectButton()->text(), QString("CLICK TO SELECT UNP-SEC"));
    QCOMPARE(dialog()->windowTitle(), QString("SELECT UNP-SEC"));
    QVERIFY(option(1)->isChecked());
    QCOMPARE(option(9)->text(), QString("UNP240"));
    SaveRender(&form1(), "veltra7_form1");
  }

  void pickerTabOrder() {
    QStringList order;
    QWidget* w = button(dialog(), "OKButton");
    for (int i = 0; i < 13; ++i) {
      order << w->objectName();
      do w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus);
    }
    QStringList expected = {"OKButton", "CancelButton"};
    for (int k = 0; k < 10; ++k) expected << QString("Option1_%1").arg(k);
    expected << "Command1";
    QCOMPARE(order, expected);
  }

  void pickWithOkThenRun() {
    OpenPicker();
    SaveRender(dialog(), "veltra7_dialog");
    Choose(9);
    QCOMPARE(box(1)->text(), QString("UNP240"));
    QVERIFY(!results()->isVisible());  // OK does not run

    Type({{2, "100"}, {3, "300"}, {4, "10"}, {5, "240"}, {6, "10"}});
    ExpectRunListsTheReport();
    const QStringList items = Items(results());
    QCOMPARE(items.size(), 13);
    QCOMPARE(items[0], QString("SECTION1:2UNP 24+2PL 30* 1cm AS HPL+2PL 24* 1cm AS VPL"));
    QCOMPARE(items[1], QString("ATOT= 192.6cm^2"));
    QCOMPARE(items[10], QString("Zx= 1757cm^3"));
    QVERIFY(prompter->asked.empty());
    SaveRender(&form1(), "veltra7_form1_run");
  }

  void okWithoutTouchingTheOptionsWritesUnp80() {
    form1().SetText(1, "UNP200");
    OpenPicker();
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("UNP80"));
  }

  void cancelKeepsTheBoxButNotTheSelection() {
    Pick("SelectButton", 5, "CancelButton");
    QCOMPARE(box(1)->text(), QString("UNP80"));
    OpenPicker();
    QVERIFY(option(5)->isChecked());
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("UNP160"));
  }

  void closeBoxDoesWhatCancelDoes() {
    Pick("SelectButton", 3, kCloseBox);
    QCOMPARE(box(1)->text(), QString("UNP80"));
  }

  void viewPropertiesListsTheRowAndLeavesTheBox() {
    ViewProperties("SelectButton", 9);
    QStringList lines = Items(list1());
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[0], QString("UNP240"));
    QCOMPARE(lines[1], QString("H= 24cm"));
    QCOMPARE(lines[15], QString("Zx= 359.6cm^3"));
    QCOMPARE(lines[16], QString("Zy= 84.8cm^3"));
    SaveRender(form2(), "veltra7_form2");
    // Text1 keeps its text, the picker stays up and Form1 disabled.
    QCOMPARE(box(1)->text(), QString("UNP80"));
    QVERIFY(dialog()->isVisible());
    QVERIFY(!form1().isEnabled());
    button(dialog(), "Command1")->click();
    QCOMPARE(list1()->count(), 17);
    // OK and Cancel leave Form2 as it is; its close box hides it.
    button(dialog(), "CancelButton")->click();
    QVERIFY(form2()->isVisible());
    form2()->close();
    QVERIFY(!form2()->isVisible());
  }

  void inputErrorCopiesETextIntoB1() {
    ActivateForm1();
    Type({{2, "120"}, {3, "100"}, {4, "10"}});
    button(&form1(), "RUN")->click();
    ExpectOneMessage("NOT ACCEPTABLE DATA FOR B1;((B1)) MUST BE GREATER THAN ((E));PLEASE MODIFY ((B1)) THEN RUN PROGRAM",
                     "ERRORE BOX");
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QCOMPARE(box(3)->text(), QString("120"));
    QVERIFY(box(3)->hasFocus());
    // The corrected value passes.
    button(&form1(), "RUN")->click();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(results()->count(), 13);
  }

  void designationNotInTheTableFromAFile() {
    WriteFile("A.VLT7", "unp80\r\n0\r\n\r\n\r\n\r\n\r\nBEAM\r\n");
    OpenFile("A");
    QCOMPARE(box(1)->text(), QString("unp80"));
    QCOMPARE(box(11)->text(), QString("BEAM"));
    ExpectOneMessage("ERRORE!! THE SECTION ((unp80)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION", "ERRORE BOX");
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QVERIFY(saveFlag());
    // The drawing still draws channels of no size.
    button(&form1(), "show")->click();
    QCOMPARE(app->form4().drawing().items.size(), size_t(10));
    // The picker mends it, and SAVE rewrites the opened file in place.
    OpenPicker();
    button(dialog(), "OKButton")->click();
    button(&form1(), "RUN")->click();
    QCOMPARE(results()->count(), 13);
    QCOMPARE(results()->item(0)->text(), QString("BEAM:2UNP 8"));
    action("MENSAVE")->trigger();
    QVERIFY(!app->form3().isVisible());
    QCOMPARE(ReadFile("A.VLT7"), QByteArray("UNP80\r\n0\r\n\r\n\r\n\r\n\r\nBEAM\r\n"));
  }

  void saveAndReopen() {
    Pick("SelectButton", 5);
    Type({{2, "20"}, {3, "100"}, {4, "10"}, {5, "80"}, {6, "10"}, {11, "PAIR 1"}});
    ExpectSavedAs("PAIR", "PAIR.VLT7", "UNP160\r\n20\r\n100\r\n10\r\n80\r\n10\r\nPAIR 1\r\n");
    button(&form1(), "RUN")->click();
    const QStringList report = Items(results());

    // NEW answered Yes and another channel picked, then open: the same
    // boxes and report; the picker's option stays on the channel picked
    // last, and its OK writes that one over the opened designation.
    NewAnsweredYes();
    QVERIFY(!saveFlag());
    QCOMPARE(box(1)->text(), QString("UNP80"));
    Pick("SelectButton", 0);
    QCOMPARE(box(1)->text(), QString("UNP60"));
    OpenFile("PAIR.VLT7");
    QCOMPARE(box(1)->text(), QString("UNP160"));
    QCOMPARE(box(11)->text(), QString("PAIR 1"));
    QCOMPARE(Items(results()), report);
    QVERIFY(saveFlag());
    OpenPicker();
    QVERIFY(option(0)->isChecked());
    QVERIFY(!option(5)->isChecked());
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("UNP60"));
  }

  void newAnsweredNoClearsOnlyTheFlag() {
    FileDialog("MENSAVEAS", "P");
    QVERIFY(saveFlag());
    button(&form1(), "RUN")->click();
    box(3)->setText("50");
    NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
    QVERIFY(!saveFlag());
    QCOMPARE(box(3)->text(), QString("50"));
    QVERIFY(results()->isVisible());
    NewAnsweredYes();
    QVERIFY(box(3)->text().isEmpty());
    QVERIFY(!results()->isVisible());
    QCOMPARE(results()->count(), 0);
  }

  void focusRingLeavesOutTheDesignation() {
    ActivateForm1();
    ExpectFocusSteps({
        {11, Qt::Key_Return, 2}, {2, Qt::Key_Down, 3}, {3, Qt::Key_Return, 4}, {4, Qt::Key_Down, 5},
        {5, Qt::Key_Return, 6},  {6, Qt::Key_Return, 11}, {6, Qt::Key_Down, 11}, {11, Qt::Key_Up, 6},
        {2, Qt::Key_Up, 11},     {5, Qt::Key_A, 5},
    });
    // The locked box takes no typing and passes no focus on.
    box(1)->setFocus();
    QTest::keyClicks(box(1), "X");
    QTest::keyClick(box(1), Qt::Key_Return);
    QCOMPARE(box(1)->text(), QString("UNP80"));
    QVERIFY(box(1)->hasFocus());
  }

  void showShapeEndCloseBoxAndShowShapeAgain() {
    Form4& form4 = app->form4();
    Type({{2, "100"}, {3, "300"}, {4, "10"}, {5, "240"}, {6, "10"}});
    form1().SetText(1, "UNP240");
    ExpectShowShapeDraws("veltra7_form4");
    QCOMPARE(form4.windowTitle(), QString("Form4"));
    QCOMPARE(form4.size(), QSize(529, 361));
    QCOMPARE(form4.drawing().extent, 28.0);

    // END only hides the window.
    button(&form4, "Command1")->click();
    QVERIFY(!form4.isVisible());
    QVERIFY(form1().isEnabled());
    form1().SetText(1, "UNP80");
    box(2)->setText("0");
    box(5)->setText("");
    box(6)->setText("");
    button(&form1(), "show")->click();
    QVERIFY(form4.isVisible());
    // The 300 mm HPL, 15 cm out, is not clipped: the depth over it sets 12,
    // and the window's width shows 7935/5415 times that.
    QCOMPARE(form4.drawing().extent, 12.0);
    SaveRender(&form4, "veltra7_form4_wide_hpl");

    // END leaves Form1 as it was: still disabled while the picker is up.
    OpenPicker();
    button(&form4, "Command1")->click();
    QVERIFY(!form4.isVisible());
    QVERIFY(!form1().isEnabled());
    button(dialog(), "CancelButton")->click();
    QVERIFY(form1().isEnabled());
    button(&form1(), "show")->click();
    QVERIFY(form4.isVisible());

    // The close box hides it too, and SHOW SHAPE keeps working.
    form4.close();
    QVERIFY(!form4.isVisible());
    QVERIFY(form1().isEnabled());
    for (int n = 3; n <= 6; ++n) box(n)->setText("");
    button(&form1(), "show")->click();
    QVERIFY(form4.isVisible());
    QCOMPARE(form4.drawing().extent, 10.0);
    QCOMPARE(form4.drawing().items.size(), size_t(10));
    SaveRender(&form4, "veltra7_form4_defaults");
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

QTEST_MAIN(Veltra7Windows)
#include "veltra7_qtest.moc"
