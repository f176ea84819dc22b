// Saves a picture of a window to the folder named by VELTRA_RENDER_DIR (the
// build folder's renders/ under ctest), so anyone can look at it.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace veltra {

inline QString SaveRender(QWidget* w, const QString& name) {
  QString dir = qEnvironmentVariable("VELTRA_RENDER_DIR", QDir::tempPath() + "/veltra-renders");
  QDir().mkpath(dir);
  QString path = dir + "/" + name + ".png";
  w->grab().save(path);
  return path;
}

}  // namespace veltra
