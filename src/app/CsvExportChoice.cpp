#include "app/CsvExportChoice.h"

#include <QSettings>

namespace csvexportchoice {

namespace {

const QString kKey = QStringLiteral("csv/decimalPoint");

QString FileIn(const std::string& configDir) { return QString::fromStdString(configDir + "/" + kFileName); }

}  // namespace

bool ReadDecimalPoint(const std::string& configDir)
{
    return QSettings(FileIn(configDir), QSettings::IniFormat).value(kKey, false).toBool();
}

void WriteDecimalPoint(const std::string& configDir, bool decimalPoint)
{
    if (ReadDecimalPoint(configDir) == decimalPoint) return;
    QSettings settings(FileIn(configDir), QSettings::IniFormat);
    settings.setValue(kKey, decimalPoint);
    settings.sync();
}

}  // namespace csvexportchoice
