#include "app/CApp.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "app/CCalcDialog.h"
#include "app/CommandLine.h"
#include "app/DeferredIconStyle.h"
#include "app/OutOfMemory.h"
#include "app/StartupWarmUp.h"
#include "model/Project.h"
#include "platform/QtUiServices.h"
#include "platform/RussianFileDialog.h"
#include "platform/ShippedFiles.h"
#include "ui/DialogUnits.h"

using dunmalet::Project;

int CApp::Run(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, stdout)) return *answered;
    QuietenRuntimeFolderNote();
    // The menu is part of the window's fixed layout, so it stays in the window on every desktop; that
    // also spares the start-up the question to the session bus whether a desktop-wide menu is there.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    WarmUpThread fonts(LoadFontConfiguration);
    OutOfMemoryGuardedApplication app(argc, argv);
    // The accessibility bridge asks the session bus whether assistive technology is running when the
    // first button gets its text; the connection to the bus is made meanwhile, beside the window.
    WarmUpThread bus(ConnectSessionBus);
    // The window's first text needs the font configuration: nothing measures text before this.
    fonts.Wait();
    LoadShippedFonts();
    QApplication::setApplicationName(QStringLiteral("dunmalet"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setFont(du::DialogFont());
    QApplication::setStyle(new DeferredIconStyle);

    // Qt's own buttons and dialogs speak Russian whatever the desktop's language.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QtTranslationsFolder()))
        QApplication::installTranslator(&qtRussian);
    MissingRussianTexts missing;
    QApplication::installTranslator(&missing);
    // The descriptions of file types and the dates in the file dialogs in Russian too.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    Project project;
    QtUiServices services(QStringLiteral("Дунмалет"));
    app.SetReport([&services] { ReportOutOfMemory(services); });
    CCalcDialog window(project, services);
    services.SetParentWindow(&window);

    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        window.show();
        RunCatchingOutOfMemory(services, [&] { window.OpenAtStartup(args.at(1).toStdString()); });
    }
    SetProgramIconLater();
    window.exec();
    return 0;
}
