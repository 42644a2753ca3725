#pragma once

#include <new>

#include <QApplication>

#include <functional>

class UiServices;

// "Недостаточно памяти" over the main window; when even that cannot be shown, nothing.
void ReportOutOfMemory(UiServices& services) noexcept;

// Runs one command of the main window: an allocation failure ends the command with the message
// instead of ending the program, and the project stays as the command's own steps left it (each
// replaces the project's data only once everything it needs has been made).
template <class Command>
void RunCatchingOutOfMemory(UiServices& services, Command&& command)
{
    try {
        command();
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(services);
    }
}

// The application object: an allocation failure that escapes an event handler (a command reached
// from the table, a paint) is reported instead of ending the program with unsaved work.
class OutOfMemoryGuardedApplication : public QApplication {
public:
    OutOfMemoryGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    void SetReport(std::function<void()> report) { report_ = std::move(report); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<void()> report_;
};
