#include "app/StartupWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QTimer>

void LoadFontConfiguration()
{
    // Safe against a second caller: the toolkit's font database calls it again and gets the
    // configuration loaded here.
    FcInit();
}

void ConnectSessionBus() { QDBusConnection::sessionBus(); }

void SetProgramIconLater()
{
    // The icon's resource lives in the executable.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/dunmalet/icon.svg"))); });
}
