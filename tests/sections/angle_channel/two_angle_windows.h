// The steps the window tests of the two-angle programs share: their Form1 is
// one description, so each program is driven through the same moves (pick,
// view, run, the B1 error, save and reopen, SHOW SHAPE) with its own
// expectations.
#pragma once

#include <QtTest>

#include "program_window.h"
#include "render.h"

namespace veltra::window_test {

class TwoAngleWindows : public ProgramWindow {
 protected:
  // The program's own expectations.
  struct Expected {
    const char* name;      // of the renders: veltra9, veltra8
    const char* fileType;  // VLT9, VLT8
    int viewLines;         // lines of the property view
  };
  virtual Expected Program() const = 0;
  virtual ~TwoAngleWindows() = default;

  QStringList RunLines() { return Lines(form1().spec().run(form1().Texts())); }

  // Start-up: the designation box shows L60, the picker holds L70.
  void StartsWithTheDefaults() {
    QCOMPARE(box(1)->text(), QString("L60*60*6"));
    QVERIFY(box(1)->isReadOnly());
    QCOMPARE(box(2)->text(), QString("0"));
    QVERIFY(box(3)->text().isEmpty());
    QVERIFY(box(4)->text().isEmpty());
    QCOMPARE(box(11)->text(), QString("SECTION1"));
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    QCOMPARE(button(&form1(), "SelectButton")->text(), QString("CLICK TO SELECT L-SEC"));
    QCOMPARE(dialog()->windowTitle(), QString("SELECT L-SEC"));
    QVERIFY(option(1)->isChecked());
  }

  // The picker: "View Properties" lists the option's angle and leaves the
  // box; OK writes the key (not the caption) and RUN lists the section.
  void PickViewAndRun(int k, const char* designation, const std::vector<std::pair<int, const char*>>& typed,
                      const QStringList& expected) {
    ViewProperties("SelectButton", k);
    QStringList view = Items(list1());
    QCOMPARE(view.size(), Program().viewLines);
    QCOMPARE(view[0], QString(designation));
    QCOMPARE(box(1)->text(), QString("L60*60*6"));
    SaveRender(dialog(), QString(Program().name) + "_dialog");
    SaveRender(form2(), QString(Program().name) + "_form2");
    Choose(k);
    QCOMPARE(box(1)->text(), QString(designation));
    QVERIFY(!results()->isVisible());
    Type(typed);
    ExpectRunListsTheReport();
    QCOMPARE(Items(results()), expected);
    QVERIFY(QTest::qWaitForWindowExposed(&form1()));
    SaveRender(&form1(), QString(Program().name) + "_form1_run");
  }

  // B1 smaller than E: the box titled ERRORE BOX, RESULTS shown and empty,
  // the focus in the B1 box, which takes E's text; the next RUN lists.
  void B1ErrorCopiesE() {
    ActivateForm1();
    Type({{2, "100"}, {3, "50"}, {4, "10"}});
    button(&form1(), "RUN")->click();
    ExpectOneMessage("NOT ACCEPTABLE DATA FOR B1;((B1)) MUST BE GREATER THAN ((E));PLEASE MODIFY ((B1)) THEN RUN PROGRAM",
                     "ERRORE BOX");
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QCOMPARE(box(3)->text(), QString("100"));
    QVERIFY(box(3)->hasFocus());
    action("MENRUN")->trigger();
    QVERIFY(results()->count() > 0);
  }

  // Saved in five lines, the name last; reopened after NEW, the boxes come
  // back, RN runs and SAVE is set; the picker's selection stays.
  void SaveAndReopen() {
    Pick("SelectButton", 4);
    Type({{2, "20"}, {3, "100"}, {4, "10"}, {11, "TRUSS 2"}});
    const QString file = QString("T.") + Program().fileType;
    ExpectSavedAs("T", file, "L100*100*10\r\n20\r\n100\r\n10\r\nTRUSS 2\r\n");
    const QStringList before = RunLines();

    NewAnsweredYes();
    QCOMPARE(prompter->asked.back().text, QString("ARE YOU SURE TO START WITH NEW SECTION"));
    QCOMPARE(box(1)->text(), QString("L80*80*8"));
    QVERIFY(!saveFlag());
    QVERIFY(!results()->isVisible());

    OpenFile(qPrintable(file));
    QCOMPARE(box(1)->text(), QString("L100*100*10"));
    QCOMPARE(box(11)->text(), QString("TRUSS 2"));
    QCOMPARE(Items(results()), before);
    QVERIFY(saveFlag());
    OpenPicker("SelectButton");
    QVERIFY(option(4)->isChecked());
    button(dialog(), "CancelButton")->click();

    // Rewritten in place by SAVE; NEW answered No still clears the flag, so
    // the next SAVE asks for a name.
    box(3)->setText("120");
    action("MENSAVE")->trigger();
    QVERIFY(!app->form3().isVisible());
    QVERIFY(ReadFile(file).contains("\r\n120\r\n"));
    const QStringList listed = Items(results());
    NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
    QCOMPARE(box(3)->text(), QString("120"));
    QVERIFY(results()->isVisible());
    QCOMPARE(Items(results()), listed);
    QVERIFY(!saveFlag());
    action("MENSAVE")->trigger();
    QCOMPARE(app->form3().windowTitle(), QString("SAVE AS..."));
    button(&app->form3(), "cancel")->click();
  }

  // A file naming an angle that is not in the table: the open fills the
  // box as read, RN stops with the designation message and the focus on the
  // box; SHOW SHAPE still draws.
  void UnknownDesignationFromAFile() {
    const QString file = QString("U.") + Program().fileType;
    WriteFile(file, "L65*65*6\r\n0\r\n60\r\n10\r\nODD\r\n");
    OpenFile(qPrintable(file));
    QCOMPARE(box(1)->text(), QString("L65*65*6"));
    ExpectOneMessage("ERRORE!! THE SECTION ((L65*65*6)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION", "ERRORE BOX");
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QVERIFY(saveFlag());
    ActivateForm1();
    button(&form1(), "RUN")->click();
    QVERIFY(box(1)->hasFocus());
    button(&form1(), "show")->click();
    QVERIFY(app->form4().isVisible());
    QVERIFY(!app->form4().drawing().items.empty());
  }

  // SHOW SHAPE draws the program's display list and leaves Form1 enabled.
  void ShowShape(const std::vector<std::pair<int, const char*>>& typed) {
    Type(typed);
    ExpectShowShapeDraws(QString(Program().name) + "_form4");
  }
};

}  // namespace veltra::window_test
