/*
 * Drives a section program through its real Qt windows for the window tests. Start builds a fresh
 * Application around a new ScriptedPrompter, shows it, waits for Form1 to appear and points the
 * file dialog at a temporary folder that lasts until Stop. The helpers find buttons, actions and
 * boxes by object name, click or trigger them, then check which windows are visible, which is
 * enabled and where the focus is. Checks of RESULTS and of the shape window compare against the
 * program's own run and draw on Form1's current texts. A failed QVERIFY returns only from the
 * helper it is in, so a calling helper carries on.
 */
#include "program_window.h"

namespace veltra::window_test {

bool ProgramWindow::Start(const ProgramSpec& spec) {
  // The old Application holds the old prompter's raw pointer, so it is destroyed before the next
  // line replaces and destroys that prompter.
  app.reset();
  prompter = std::make_unique<ScriptedPrompter>();
  app = std::make_unique<Application>(spec, prompter.get());
  app->Show();
  if (!QTest::qWaitForWindowExposed(&form1())) return false;
  // The folder is made only when there is none, so sessions up to Stop share it and a file saved
  // in one session can be opened in the next.
  if (!dir) dir = std::make_unique<QTemporaryDir>();
  app->form3().setFolder(dir->path());
  return true;
}

void ProgramWindow::Stop() {
  // Same order as in Start: the Application goes before the prompter it uses; the folder goes
  // last, and its files with it.
  app.reset();
  prompter.reset();
  dir.reset();
}

void ProgramWindow::OpenPicker(const char* opener) {
  button(&form1(), opener)->click();
  QVERIFY(dialog()->isVisible());
  QVERIFY(!form1().isEnabled());
}

void ProgramWindow::Pick(const char* opener, int k, const char* closer) {
  OpenPicker(opener);
  // Choose still runs if a check in OpenPicker failed, since that check returns only from
  // OpenPicker.
  Choose(k, closer);
}

void ProgramWindow::Choose(int k, const char* closer) {
  option(k)->click();
  // A null closer (kCloseBox) leaves the Dialog through close(), as its close box would.
  if (closer)
    button(dialog(), closer)->click();
  else
    dialog()->close();
  QVERIFY(!dialog()->isVisible());
  QVERIFY(form1().isEnabled());
}

void ProgramWindow::ViewProperties(const char* opener, int k) {
  OpenPicker(opener);
  option(k)->click();
  // Command1 is the Dialog's button that opens Form2 for the chosen option; the Dialog must stay
  // up and Form1 stay disabled.
  button(dialog(), "Command1")->click();
  QVERIFY(form2()->isVisible());
  QCOMPARE(form2()->windowTitle(), QString("SINGLE SECTION PROPERTY"));
  QVERIFY(dialog()->isVisible());
  QVERIFY(!form1().isEnabled());
}

void ProgramWindow::ExpectTheReportOfTheBoxes() {
  QVERIFY(results()->isVisible());
  // The expected lines come from running the spec on Form1's current texts, so the check holds
  // whatever the boxes hold.
  QCOMPARE(Items(results()), Lines(form1().spec().run(form1().Texts())));
}

void ProgramWindow::ExpectRunListsTheReport() {
  button(&form1(), "RUN")->click();
  ExpectTheReportOfTheBoxes();
}

void ProgramWindow::ExpectOneMessage(const QString& text, const QString& title) {
  QCOMPARE(prompter->asked.size(), size_t(1));
  QCOMPARE(prompter->asked[0].text, text);
  QCOMPARE(prompter->asked[0].title, title);
}

void ProgramWindow::NewAnsweredNo(const char* question) {
  // Cleared first so that ExpectOneMessage counts only the question NEW asks.
  prompter->asked.clear();
  button(&form1(), "NEW")->click();  // unscripted, the prompter answers No
  ExpectOneMessage(question, "WARNING!!");
  QCOMPARE(prompter->asked[0].buttons, Buttons::YesNo);
}

void ProgramWindow::NewAnsweredYes() {
  // The answer is queued before the click so the prompter has it when NEW asks.
  prompter->answers.push_back(Answer::Yes);
  button(&form1(), "NEW")->click();
}

void ProgramWindow::ExpectShowShapeDraws(const QString& render) {
  button(&form1(), "show")->click();
  QVERIFY(app->form4().isVisible());
  QVERIFY(form1().isEnabled());
  // Extent is compared with QCOMPARE and the items with ==, so the item order must match too; the
  // render is saved only after Form4 is exposed.
  const Drawing expected = form1().spec().draw(form1().Texts());
  QCOMPARE(app->form4().drawing().extent, expected.extent);
  QVERIFY(app->form4().drawing().items == expected.items);
  QVERIFY(QTest::qWaitForWindowExposed(&app->form4()));
  SaveRender(&app->form4(), render);
}

void ProgramWindow::ExpectFocusSteps(const std::vector<FocusStep>& steps) {
  for (const FocusStep& s : steps) {
    box(s.from)->setFocus();
    // Focus is set on `from` before the key, so the step tests only where that one key moves it.
    QTest::keyClick(box(s.from), static_cast<Qt::Key>(s.key), s.mods);
    QVERIFY2(box(s.to)->hasFocus(), qPrintable(QString("from Text%1 key %2").arg(s.from).arg(s.key)));
  }
}

void ProgramWindow::Type(const std::vector<std::pair<int, const char*>>& texts) {
  for (auto [n, t] : texts) box(n)->setText(t);
}

void ProgramWindow::ActivateForm1() {
  form1().activateWindow();
  // QTRY_VERIFY polls until the window system has made Form1 active, failing after its default
  // timeout.
  QTRY_VERIFY(QApplication::activeWindow() == &form1());
}

void ProgramWindow::FileDialog(const char* menu, const char* name) {
  action(menu)->trigger();
  QVERIFY(app->form3().isVisible());
  fileName()->setText(name);
  button(&app->form3(), "OK")->click();
}

void ProgramWindow::ExpectSavedAs(const char* name, const QString& file, const QByteArray& bytes) {
  FileDialog("MENSAVEAS", name);
  QVERIFY(!app->form3().isVisible());
  QCOMPARE(ReadFile(file), bytes);
  QVERIFY(saveFlag());
}

void ProgramWindow::OpenFile(const char* name) {
  FileDialog("MENOPEN", name);
  QVERIFY(!app->form3().isVisible());
  QVERIFY(form1().isEnabled());
}

void ProgramWindow::WriteFile(const QString& name, const QByteArray& bytes) {
  QFile f(dir->filePath(name));
  // The file goes into the session's folder, so Start must have run.
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray ProgramWindow::ReadFile(const QString& name) {
  QFile f(dir->filePath(name));
  // A missing or unreadable file gives an empty array, which then fails a comparison with expected
  // bytes.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<QPushButton*> ProgramWindow::SelectButtons() {
  std::vector<QPushButton*> buttons;
  // With no picker the list stays empty, so the loops over select buttons do nothing for such
  // programs.
  if (form1().spec().picker)
    for (const PickerButtonSpec& b : form1().spec().picker->buttons) buttons.push_back(button(&form1(), b.name.c_str()));
  return buttons;
}

void ProgramWindow::ExpectDialogsAboveTheirOwners() {
  // Each window is checked while up: a dialog window whose transient parent is the owner's window,
  // with a close hint and no minimise or maximise hint.
  auto expectOwned = [](QWidget* w, QWidget* owner) {
    QVERIFY(w->isVisible());
    const QByteArray name = w->objectName().toUtf8();
    QVERIFY2(w->windowType() == Qt::Dialog, name.constData());
    QVERIFY2(w->windowHandle() && w->windowHandle()->transientParent() == owner->windowHandle(), name.constData());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY2(flags & Qt::WindowCloseButtonHint, name.constData());
    QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)), name.constData());
  };
  for (const char* menu : {"MENSAVEAS", "MENOPEN"}) {
    action(menu)->trigger();
    expectOwned(&app->form3(), &form1());
    // Cancel closes the file dialog so that the next menu entry opens it afresh.
    button(&app->form3(), "cancel")->click();
  }
  for (QPushButton* opener : SelectButtons()) {
    opener->click();
    expectOwned(dialog(), &form1());
    button(dialog(), "Command1")->click();
    expectOwned(form2(), &form1());
    // The property view stays up, Form1's, once the picker is left.
    button(dialog(), "CancelButton")->click();
    expectOwned(form2(), &form1());
    // Form2 is closed so that the next select button starts with no property view up.
    form2()->close();
  }
}

void ProgramWindow::ExpectMenuKeysWorkInTheBoxes() {
  std::vector<int> boxes;
  // The first box is always taken, since the list is empty then, and every locked box after it;
  // boxes Text1 to Text4 with Text3 locked give {1, 3}.
  for (const TextBoxSpec& b : form1().spec().boxes)
    if (b.locked || boxes.empty()) boxes.push_back(b.number);
  for (QAction* a : form1().findChildren<QAction*>()) {
    // Entries without a shortcut or disabled are skipped.
    if (a->shortcut().isEmpty() || !a->isEnabled()) continue;
    for (int n : boxes) {
      // Activated each time because the previous command may have left another window active.
      ActivateForm1();
      box(n)->setFocus();
      // A fresh spy per press, so the count of one means this key sequence alone triggered the
      // action.
      QSignalSpy triggered(a, &QAction::triggered);
      QTest::keySequence(box(n), a->shortcut());
      QVERIFY2(triggered.count() == 1,
               qPrintable(QString("%1 in Text%2").arg(a->shortcut().toString()).arg(n)));
      // Leave what the command opened (NEW and EXIT are answered No).
      if (app->form3().isVisible()) button(&app->form3(), "cancel")->click();
      if (app->about()) app->about()->close();
      QVERIFY(form1().isEnabled());
    }
  }
}

void ProgramWindow::ExpectEndLeavesADialogInCharge() {
  struct Opener {
    QString name;
    std::function<void()> open;
    QWidget* window;
    const char* cancel;
  };
  std::vector<Opener> openers = {
      {"OPEN", [this] { action("MENOPEN")->trigger(); }, &app->form3(), "cancel"},
      {"SAVE AS", [this] { action("MENSAVEAS")->trigger(); }, &app->form3(), "cancel"},
  };
  // Each select button opens the picker, which is left with its CancelButton.
  for (QPushButton* b : SelectButtons()) openers.push_back({b->objectName(), [b] { b->click(); }, dialog(), "CancelButton"});
  for (const Opener& o : openers) {
    const QByteArray name = o.name.toUtf8();
    // The shape window is shown first each round, then the dialog is opened over Form1.
    button(&form1(), "show")->click();
    QVERIFY(app->form4().isVisible());
    o.open();
    QVERIFY2(!form1().isEnabled(), name.constData());
    // Command1 hides Form4, but Form1 must stay disabled because the dialog is still up.
    button(&app->form4(), "Command1")->click();
    QVERIFY2(!app->form4().isVisible(), name.constData());
    QVERIFY2(!form1().isEnabled(), name.constData());
    QVERIFY2(o.window->isVisible(), name.constData());
    button(o.window, o.cancel)->click();
    QVERIFY2(form1().isEnabled(), name.constData());
  }
}

void ProgramWindow::ExpectFocusBackAfterADialog() {
  struct Way {
    QString name;
    std::function<void()> open;
    std::function<void()> leave;
  };
  // The lambdas hold this reference, which stays good while the session's Application lives.
  Form3& form3 = app->form3();
  std::vector<Way> ways = {
      {"SAVE AS, OK", [this] { action("MENSAVEAS")->trigger(); },
       [this, &form3] {
         fileName()->setText("FOCUS");
         button(&form3, "OK")->click();
       }},
      {"OPEN, CANCEL", [this] { action("MENOPEN")->trigger(); }, [this, &form3] { button(&form3, "cancel")->click(); }},
      {"SAVE AS, close box", [this] { action("MENSAVEAS")->trigger(); }, [&form3] { form3.close(); }},
  };
  for (QPushButton* b : SelectButtons()) {
    for (const char* closer : {"OKButton", "CancelButton"})
      ways.push_back({b->objectName() + ", " + closer, [b] { b->click(); }, [this, closer] { button(dialog(), closer)->click(); }});
    ways.push_back({b->objectName() + ", close box", [b] { b->click(); }, [this] { dialog()->close(); }});
  }
  // A box that is not the first one: the window's first control is where
  // the focus would go if it were not given back.
  QLineEdit* had = box(form1().spec().boxes.back().number);
  for (const Way& w : ways) {
    const QByteArray name = w.name.toUtf8();
    ActivateForm1();
    had->setFocus();
    QVERIFY2(had->hasFocus(), name.constData());
    w.open();
    QVERIFY2(!form1().isEnabled(), name.constData());
    w.leave();
    QVERIFY2(form1().isEnabled(), name.constData());
    // Form1's own record of its focus is checked before it is active again, apart from what the
    // window system does.
    QCOMPARE(form1().focusWidget(), static_cast<QWidget*>(had));
    // The window system makes Form1 the active window again.
    ActivateForm1();
    QVERIFY2(had->hasFocus(), name.constData());
  }
}

void ProgramWindow::ExpectSelectButtonsFollowTheirBoxes() {
  ActivateForm1();
  // For each select button, Tab from the box it fills must reach it and Shift+Tab must go back to
  // that box.
  for (const PickerButtonSpec& b : form1().spec().picker->buttons) {
    QPushButton* select = button(&form1(), b.name.c_str());
    box(b.target)->setFocus();
    QTest::keyClick(box(b.target), Qt::Key_Tab);
    QVERIFY2(select->hasFocus(), b.name.c_str());
    // Shift+Tab arrives as Key_Backtab with the Shift modifier, so both are sent.
    QTest::keyClick(select, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(box(b.target)->hasFocus(), b.name.c_str());
  }
}

}  // namespace veltra::window_test
