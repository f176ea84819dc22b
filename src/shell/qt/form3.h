// The file dialog: saves the program's boxes to a section file and opens one.
#pragma once

#include <QWidget>

#include "program.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace veltra {

class Form1;

class Form3 : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kSaveAs = "SAVE AS...";
  static constexpr const char* kOpen = "OPEN FILE....";

  explicit Form3(Form1& form1);

  // Shows the dialog (brought forward if up) in the mode its caption names.
  void ShowAs(const QString& caption);
  // Rewrites, without asking, the file the inputs belong to: the one last
  // saved or opened (what the dialog shows since does not move it). With no
  // such file yet, shows SAVE AS.
  void SAVE1();

  QString folder() const { return folder_; }
  void setFolder(const QString& folder);  // the folder list and the file list follow
  QString pattern() const { return pattern_; }
  QString path() const;                   // by the path rule, from the name box and folder
  // The file of the last completed save or open; empty before the first.
  const std::string& currentFile() const { return current_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void OkClicked();
  void Cancel();
  void Save();
  void Open();
  void RefreshFiles();
  void RefreshFolders();
  bool WriteBoxes(const std::string& path);  // reports its failures; true on success

  Form1& form1_;
  QComboBox* drive_;
  QListWidget* dir_;
  QListWidget* file_;
  QLineEdit* name_;
  QComboBox* type_;
  QString folder_;
  QString pattern_;
  std::string current_;
};

}  // namespace veltra
