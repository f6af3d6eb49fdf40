#include "platform/qt/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vb::qt {

QPixmap ResourcePixmap(const std::string& name) {
  if (name.empty()) return QPixmap();
  QString n = QString::fromStdString(name);
  QStringList candidates{n};
  QString env = qEnvironmentVariable("VANDRETH_RESOURCE_DIR");
  if (!env.isEmpty()) candidates << QDir(env).filePath(n);
  candidates << QDir(QCoreApplication::applicationDirPath()).filePath("resources/" + n);
  for (const QString& c : candidates) {
    for (const QString& suffix : {QString(), QString(".png"), QString(".bmp"), QString(".ico")}) {
      QFileInfo f(c + suffix);
      if (f.isFile()) return QPixmap(f.filePath());
    }
  }
  return QPixmap();
}

}  // namespace vb::qt
