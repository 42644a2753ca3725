/*
 * Replaces the desktop with a script, so that window code runs in a test without a real dialog. A
 * test fills the answer queues of FakeServices, drives the window, then reads what was recorded.
 * Questions and file dialogs take their answers from the front of a queue, so the script must
 * follow the order in which the program asks. Progress reports go into one vector owned by
 * FakeServices, which ScriptedProgress only refers to; the services must therefore outlive any
 * progress they hand out.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ShippedFiles.h"
#include "platform/UiServices.h"

// One QApplication for a test program; offscreen, with the program's dialog font.
inline void EnsureQtApp()
{
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than locals of this function.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        // Qt reads this variable while the application is constructed, so it has to be set before
        // the next line.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        LoadShippedFonts();
    }
}

// A print dialog that records how often it was asked and cancels.
class FakePrintDialog : public gfx::PrintDialog {
public:
    int runs = 0;
    int lastPageCount = 0;
    std::vector<std::pair<double, double>> preferredPapers;
    std::vector<std::string> suggestedFiles;
    void PreferPaper(double widthMm, double heightMm) override { preferredPapers.emplace_back(widthMm, heightMm); }
    void SuggestFile(std::string_view path) override { suggestedFiles.emplace_back(path); }
    std::optional<gfx::PrintChoice> Run(int pageCount) override
    {
        ++runs;
        lastPageCount = pageCount;
        return std::nullopt;
    }
};

// A progress that records each report and answers "Отмена" at the report given.
class ScriptedProgress : public dunmalet::Progress {
public:
    ScriptedProgress(std::vector<std::pair<std::size_t, std::size_t>>& reports, std::size_t stopAt)
        : reports_(reports), stopAt_(stopAt)
    {
    }
    bool Advance(std::size_t done, std::size_t total) override
    {
        reports_.emplace_back(done, total);
        // The report was added just above, so it counts itself: with stopAt 2 the first gives 1 <
        // 2 and goes on, the second gives 2 < 2 and stops. The count runs on over later progresses
        // unless the vector is cleared.
        return reports_.size() < stopAt_;
    }

private:
    std::vector<std::pair<std::size_t, std::size_t>>& reports_;
    std::size_t stopAt_;
};

// The desktop as a script: every message is recorded, every question and dialog takes the next
// scripted answer. An unscripted question fails the test.
class FakeServices : public UiServices {
public:
    struct Message {
        std::string text;
        Buttons buttons;
        Icon icon;
    };

    std::vector<Message> messages;
    std::deque<Answer> answers;
    // A queued nullopt is a dialog the user cancels. Both save dialogs, with and without a choice
    // of types, draw from this one queue.
    std::deque<std::optional<std::string>> savePaths;
    std::deque<std::optional<std::string>> openPaths;
    std::vector<FileType> saveTypes, openTypes;         // of a choice of types, the one preset
    std::deque<std::size_t> saveTypeAnswers;            // the type chosen; the preset when none is scripted
    std::vector<std::string> saveStarts, openStarts;    // where each dialog began
    // Not a queue: the same answer serves all colour questions until the test changes it, and
    // nullopt means cancelled.
    std::optional<gfx::Color> colourAnswer;
    std::vector<gfx::Color> colourPresets;
    std::vector<std::string> shellOpened;
    std::vector<QString> modalTitles;
    std::function<int(QDialog&)> modalAnswer = [](QDialog&) { return int(QDialog::Rejected); };
    std::string exeDir, configDir;
    std::string clipboard;
    FakePrintDialog printDialog;
    std::vector<std::string> progressTexts;                        // of each progress begun
    std::vector<std::pair<std::size_t, std::size_t>> progressReports;
    // The default is never reached, so progresses run to their end.
    std::size_t stopProgressAt = SIZE_MAX;                         // the report answered with "Отмена"

    Answer ShowMessage(std::string_view text, Buttons buttons, Icon icon) override
    {
        messages.push_back({std::string(text), buttons, icon});
        // A plain notice has only one answer, so it is recorded but takes nothing from the script.
        if (buttons == Buttons::Ok) return Answer::Ok;
        if (answers.empty()) {
            // ADD_FAILURE does not end the test, so an answer must still be returned.
            ADD_FAILURE() << "unscripted question: " << text;
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> AskOpenPath(const FileType& type, const std::string& start = {}) override
    {
        openTypes.push_back(type);
        openStarts.push_back(start);
        return Next(openPaths, "open");
    }
    std::optional<std::string> AskSavePath(const FileType& type, const std::string& start = {}) override
    {
        saveTypes.push_back(type);
        saveStarts.push_back(start);
        return Next(savePaths, "save");
    }
    std::optional<SaveChoice> AskSavePathOfType(const std::vector<FileType>& types, std::size_t preset,
                                                const std::string& start = {}) override
    {
        // An out-of-range preset throws here, through at(), instead of reading past the list.
        saveTypes.push_back(types.at(preset));
        saveStarts.push_back(start);
        const std::optional<std::string> path = Next(savePaths, "save");
        std::size_t type = preset;
        // A scripted type is used up even when the path is nullopt, so a cancelled dialog also
        // needs its entry if later types are to stay in step.
        if (!saveTypeAnswers.empty()) type = saveTypeAnswers.front(), saveTypeAnswers.pop_front();
        return path ? std::optional(SaveChoice{*path, type}) : std::nullopt;
    }
    std::optional<gfx::Color> AskColour(gfx::Color preset) override
    {
        colourPresets.push_back(preset);
        return colourAnswer;
    }
    void ShellOpen(const std::string& path) override { shellOpened.push_back(path); }
    std::string ExecutableDir() override { return exeDir; }
    std::string ConfigDir() override { return configDir; }
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    gfx::PrintDialog& PrintDialog() override { return printDialog; }
    std::unique_ptr<dunmalet::Progress> BeginProgress(std::string_view text) override
    {
        progressTexts.emplace_back(text);
        return std::make_unique<ScriptedProgress>(progressReports, stopProgressAt);
    }
    int RunModal(QDialog& dialog) override
    {
        modalTitles.push_back(dialog.windowTitle());
        // The dialog is never executed; the test's function gets it, may call its methods
        // directly, and returns the result code. By default it is rejected at once.
        return modalAnswer(dialog);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const Message& m : messages) out.push_back(m.text);
        return out;
    }

private:
    // Both an empty queue and a queued nullopt return nullopt, but only the empty queue fails the
    // test.
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue, const char* what)
    {
        if (queue.empty()) {
            ADD_FAILURE() << "unscripted " << what << " dialog";
            return std::nullopt;
        }
        auto path = queue.front();
        queue.pop_front();
        return path;
    }
};
