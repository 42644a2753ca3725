#include "app/OutOfMemory.h"

#include "platform/UiServices.h"

void ReportOutOfMemory(UiServices& services) noexcept
{
    try {
        services.ShowMessage("Недостаточно памяти", UiServices::Buttons::Ok, UiServices::Icon::Exclamation);
    } catch (...) {
        // Nothing left to show it with; the program goes on all the same.
    }
}

bool OutOfMemoryGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        try {
            if (report_) report_();
        } catch (...) {
        }
        return false;
    }
}
