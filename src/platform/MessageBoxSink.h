#pragma once

#include "graphics/PrintServices.h"
#include "platform/UiServices.h"

// Failures of a print job shown as any other message of the program's windows.
class MessageBoxSink : public gfx::MessageSink {
public:
    explicit MessageBoxSink(UiServices& services) : services_(services) {}
    void ShowMessage(std::string_view text) override
    {
        services_.ShowMessage(text, UiServices::Buttons::Ok, UiServices::Icon::Exclamation);
    }

private:
    UiServices& services_;
};
