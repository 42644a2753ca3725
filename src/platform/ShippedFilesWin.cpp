#include "platform/ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {

QString ProgramFolder(const char* sub) { return QCoreApplication::applicationDirPath() + '/' + sub; }

}  // namespace

QString QtTranslationsFolder() { return ProgramFolder("translations"); }

void LoadShippedFonts()
{
    const QDir fonts(ProgramFolder("fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    // The sheets and reports are set in Arial, which Liberation Sans measures like; where Arial is
    // missing the shipped font stands in, as it does on Linux.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QString ShippedFontFile(const QString& fileName)
{
    const QString path = QDir(ProgramFolder("fonts")).filePath(fileName);
    return QFile::exists(path) ? path : QString();
}
