/*
 * Converts the program's filter string into Qt name filters; for example, description Text with
 * patterns *.txt and *.log becomes "Text (*.txt *.log)".
 */
#include "toolkit/qt/file_filter.h"

#include "toolkit/file_filter.h"

namespace kestara {

QStringList QtNameFilters(const std::string& localFilter) {
  QStringList filters;
  for (const FileFilter& filter : ParseFileFilter(localFilter)) {
    QStringList patterns;
    for (const std::u16string& pattern : filter.patterns) patterns << QString::fromStdU16String(pattern);
    filters << QStringLiteral("%1 (%2)").arg(QString::fromStdU16String(filter.description), patterns.join(QLatin1Char(' ')));
  }
  return filters;
}

}  // namespace kestara
