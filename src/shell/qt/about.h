// The About box: the program's title and version.
#pragma once

#include <QDialog>

namespace veltra {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(const QString& title);
};

}  // namespace veltra
