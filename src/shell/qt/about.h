// The About box: the program's title and version.
#pragma once

#include <QDialog>

#include "program.h"

namespace veltra {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  AboutBox(const QString& title, const AboutSpec& layout);
};

}  // namespace veltra
