#include "platform/ConfigFolder.h"

#include <QDir>
#include <QStandardPaths>

QString ProgramConfigFolder()
{
    // The roaming application data, where a Windows program keeps what follows its user.
    QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/Дунмалет");
}
