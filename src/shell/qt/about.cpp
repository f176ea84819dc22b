/*
 * Builds the About dialog, modeless and of fixed size at a fixed place. Its title and version
 * labels are placed from AboutSpec, and its OK button closes it. WA_DeleteOnClose makes closing
 * destroy the dialog, so a holder must re-create it.
 */
#include "about.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "layout.h"

namespace veltra {

AboutBox::AboutBox(const QString& title, const AboutSpec& layout)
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
  // Each label is first sized to its text; a positive labelWidth then replaces only its width,
  // keeping the fitted height.
  for (auto [label, at] : {std::pair{name, layout.title}, std::pair{version, layout.version}}) {
    label->move(Px(at.x), Px(at.y));
    label->adjustSize();
    if (layout.labelWidth > 0) label->resize(Px(layout.labelWidth), label->height());
  }
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  Place(ok, {4245, 3120, 1260, 345}, "OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace veltra
