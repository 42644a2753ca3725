// Writes a picture of the main window with a project open, as the program shows it after start-up
// (without the desktop's title bar): the picture of the README.
#include <QApplication>
#include <QBuffer>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

#include "app/CCalcDialog.h"
#include "io/AtomicFile.h"
#include "model/Project.h"
#include "platform/QtUiServices.h"
#include "ui/DialogUnits.h"

using dunmalet::Project;
using dunmalet::WriteFileAtomically;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-picture FILE.dml OUT.png\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(du::DialogFont());
    Project project;
    QtUiServices services(QStringLiteral("Дунмалет"));
    CCalcDialog window(project, services);
    services.SetParentWindow(&window);
    window.show();
    window.OpenAtStartup(argv[1]);
    QApplication::processEvents();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!window.grab().save(&buffer, "PNG") ||
        !WriteFileAtomically(argv[2], std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
