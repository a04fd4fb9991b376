#include "toolkit/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kestara {

void InstallChineseQtTranslations() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  // The program speaks Chinese whatever the desktop's language is.
  auto* translator = new QTranslator(application);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
}

}  // namespace kestara
