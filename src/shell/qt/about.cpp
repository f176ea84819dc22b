#include "about.h"

#include <QLabel>
#include <QPushButton>

#include "layout.h"

namespace veltra {

AboutBox::AboutBox(const QString& title)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(Px(5730), Px(3555));
  move(Px(2340), Px(1935));
  // Load: caption, version, title.
  setWindowTitle("About " + title);
  auto* version = new QLabel("Version 1.0.0", this);
  version->setObjectName("lblVersion");
  auto* name = new QLabel(title, this);
  name->setObjectName("lblTitle");
  name->move(Px(3600), Px(1440));
  name->adjustSize();
  version->move(Px(3600), Px(1800));
  version->adjustSize();
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  Place(ok, {4245, 3120, 1260, 345}, "OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace veltra
