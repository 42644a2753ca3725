/*
 * Relies on the system's installed Qt translations and fonts, shipping none.
 */
#include "platform/ShippedFiles.h"

#include <QLibraryInfo>

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void LoadShippedFonts() {}

QString ShippedFontFile(const QString&) { return {}; }
