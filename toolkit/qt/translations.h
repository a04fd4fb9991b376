// Qt's own texts (file dialogs, their questions) in Chinese, like the rest
// of the program.
#pragma once

namespace kestara {

// Installs Qt's Simplified Chinese catalogue on the running application;
// without it installed, Qt's texts stay English.
void InstallChineseQtTranslations();

}  // namespace kestara
