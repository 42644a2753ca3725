#pragma once

#include <QString>

// Files that a Windows program brings along in its own folder where a Linux system has them as
// packages: the fonts it draws with and Qt's own Russian translation.

// The folder that holds qtbase_ru.qm.
QString QtTranslationsFolder();

// Makes the fonts shipped beside the program usable by name. Needs the application object.
void LoadShippedFonts();

// The shipped file of the named font ("LiberationSans-Regular.ttf"); empty where the system's font
// folders hold it.
QString ShippedFontFile(const QString& fileName);
