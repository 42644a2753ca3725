/*
 * Places the program's folder under the user's generic configuration location.
 */
#include "platform/ConfigFolder.h"

#include <QStandardPaths>

QString ProgramConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/dunmalet";
}
