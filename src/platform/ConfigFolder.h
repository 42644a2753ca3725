#pragma once

#include <QString>

// The user's configuration folder of this program: $XDG_CONFIG_HOME/dunmalet on Linux,
// %APPDATA%\Дунмалет on Windows. Not created here.
QString ProgramConfigFolder();
