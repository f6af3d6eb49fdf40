/*
 * Finds resource pictures as files and caches them scaled for the screen. A name is tried as
 * given, then under each resource folder, each with no suffix, .png, .bmp and .ico, and the first
 * existing file wins. The picture is then scaled by PictureScale and kept in QPixmapCache under
 * its name and scale, so a different scale loads it afresh.
 */
#include "platform/qt/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>

#include "platform/qt/twips.h"

namespace vb::qt {
namespace {

// $VANDRETH_RESOURCE_DIR, then "resources" beside the executable.
QList<QDir> ResourceFolders() {
  QList<QDir> folders;
  const QString env = qEnvironmentVariable("VANDRETH_RESOURCE_DIR");
  if (!env.isEmpty()) folders << QDir(env);
  folders << QDir(QDir(QCoreApplication::applicationDirPath()).filePath("resources"));
  return folders;
}

QPixmap FoundPixmap(const std::string& name) {
  if (name.empty()) return QPixmap();
  QString n = QString::fromStdString(name);
  QStringList candidates{n};
  for (const QDir& folder : ResourceFolders()) candidates << folder.filePath(n);
  for (const QString& c : candidates) {
    for (const QString& suffix : {QString(), QString(".png"), QString(".bmp"), QString(".ico")}) {
      QFileInfo f(c + suffix);
      if (f.isFile()) return QPixmap(f.filePath());
    }
  }
  return QPixmap();
}

}  // namespace

QIcon ProgramIcon() {
  for (const QDir& folder : ResourceFolders()) {
    QIcon icon;
    // Every matching file adds one size to the icon; the first folder holding any of them decides.
    for (const QString& file : folder.entryList({"program_icon_*.png"}, QDir::Files)) icon.addFile(folder.filePath(file));
    if (!icon.isNull()) return icon;
  }
  return QIcon();
}

// At 96 DPI a pixel is 15 twips, giving 1; at 10 twips per pixel the scale is 1.5.
double PictureScale() { return 15.0 / TwipsPerPixelX(); }

// The pictures are drawn for the 96-DPI screen; they grow by the rule the windows grow by, once per name.
QPixmap ResourcePixmap(const std::string& name) {
  const double scale = PictureScale();
  const QString key = QString("vandreth:%1@%2").arg(QString::fromStdString(name)).arg(scale);
  QPixmap pix;
  if (QPixmapCache::find(key, &pix)) return pix;
  pix = FoundPixmap(name);
  // A picture that is not found stays null and is cached as null as well.
  if (!pix.isNull() && scale != 1.0)
    pix = pix.scaled(qRound(pix.width() * scale), qRound(pix.height() * scale), Qt::IgnoreAspectRatio,
                     Qt::SmoothTransformation);
  QPixmapCache::insert(key, pix);
  return pix;
}

}  // namespace vb::qt
