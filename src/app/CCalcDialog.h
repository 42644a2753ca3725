#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/RecentProjects.h"
#include "io/ProjectFile.h"
#include "model/EditHistory.h"
#include "model/PartProgress.h"
#include "platform/UiServices.h"
#include "ui/CMyListCtrl.h"

namespace dunmalet { class Project; }
class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMenu;
class QLineEdit;
class QMenuBar;
class QPushButton;
namespace dunmalet { struct ReinforcementCheckReport; }

enum class CommandState { EmptyProject, HasSections, NoSelection, RowSelected };

// The main window: the section table with its caption band, seven buttons, the menu, the
// accelerators and the two counts. Every command of the program is a handler here; it is the only
// place that changes the project.
class CCalcDialog : public QDialog, public ListOwner {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Дунмалет 1.3";

    CCalcDialog(dunmalet::Project& project, UiServices& services, QWidget* parent = nullptr);
    ~CCalcDialog() override;

    // File commands.
    void OnNewProject();
    void OnOpenProject();
    void OnPrintTable();
    void OnSaveProjectAs();
    void OnExportDxf();
    void OnExportIfc();
    void OnShowDrawing();
    void OnExit();
    // Section commands (the first four, results and settings live in CCalcDialogSections.cpp).
    void OnAddSection() override;
    void OnEditSection() override;
    void OnCopySection() override;
    void OnDeleteSection() override;
    void OnShowResults() override;
    void OnShowScheme() override;
    void OnPrintCalculation() override;
    void OnSettings();
    // Settings, help.
    void OnBackgroundColour();
    void OnAbout();
    void OnShowHelp();
    // The minimum ratio of the longitudinal bars of every section (CCalcDialogCheck.cpp).
    void OnCheckReinforcement();
    // Saving to the project's own file; undo and redo; the table to and from spreadsheets; the
    // recent projects and a dropped file (CCalcDialogSave.cpp, CCalcDialogHistory.cpp,
    // CCalcDialogTableText.cpp).
    void OnSaveProject();
    void OnUndo();
    void OnRedo();
    void OnCopyToClipboard() override;
    void OnPasteFromClipboard() override;
    void OnExportTableCsv();
    void OnImportTableCsv();
    // Item k (0 = most recent) of the recent projects at the bottom of the "Файл" menu.
    void OnOpenRecent(int k);
    QAction* RecentAction(int k) const;
    // A file dropped on the window, or named by a recent item: opened as "Открыть" would open it.
    void OpenDropped(const std::string& path);

    // Opens a file named on the command line as "Открыть" would, without asking for the path.
    void OpenAtStartup(const std::string& path);

    // What the handlers work with.
    dunmalet::Project& GetProject() { return project_; }
    UiServices& Services() { return services_; }
    CMyListCtrl& Table() { return *table_; }
    void FocusTable();
    void SetCommandState(CommandState state);
    // Shows the section count and the error count of the project.
    void RefreshCounts();
    void SetModified() { SetModifiedMark(true); }
    void SetModifiedMark(bool modified);

    // Runs a command as the menu, the buttons and the accelerators do: a grayed command does nothing.
    // Returns whether it ran.
    bool RunCommand(int command);
    bool IsCommandEnabled(int command) const;
    QPushButton* Button(int id) const;
    QAction* MenuAction(int command) const;
    // The remarks count, beside the two counts of the window template.
    static constexpr int kRemarkCountField = 1042;
    QString CountText(int field) const;   // field 1040, 1041 or kRemarkCountField
    // Whether the window was ended by the exit command.
    bool HasEnded() const { return ended_; }
    // The file the table's odd-row colour is kept in.
    std::string SettingsFilePath() const;

    void OnTableRepainted(int selectionMark) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // Of a bar for calculating the sections and filling the table with them: the calculation takes
    // about three quarters of the time, the filling the rest.
    static constexpr std::size_t kCalculationShare = dunmalet::PartProgress::kWhole * 3 / 4;

    void BuildButtons(QWidget* client);
    void BuildCountFields(QWidget* client);
    void BuildMenu();
    void LoadBackgroundColour();
    bool RunAccelerator(const QKeyEvent& key);
    void BuildRecentItems();
    // False, after the settings dialog's message, when the project file cannot keep the settings'
    // text as it is.
    bool SettingsWritable();
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void ShowInfo(std::string_view text);
    UiServices::Answer AskToSave();
    // The save dialog and the write; on success the modified mark is cleared and the caption names
    // the file.
    dunmalet::SaveOutcome SaveWithDialog();
    // Saving that a command depends on: true only when the work is safe (written, or nothing to save).
    // toOwnFile: as "Сохранить", without a dialog when the project has its own file.
    bool SaveBeforeLeaving(bool toOwnFile);
    void OpenFromPath(const std::string& path);
    // Fills the table, the caption, the counts and the command state from the project.
    void ShowProject();
    // The same but the table, for a table filled already.
    void ShowProjectBesideTheTable();
    // Program title, the file's name when there is one, and "*" while the project is modified.
    void UpdateCaption();
    // After a successful write to path: the file is the project's own, its state the saved one.
    void SavedTo(const std::string& path);
    // Writes the project over its own file; a failure is shown and leaves the modified mark.
    bool WriteOwnFile();
    // Asks "Сохранить данные?" for a modified project; false when no file is to be opened now.
    // "Да" before "Открыть" saves as "Сохранить как..." and leaves the opening to a second command;
    // with the file chosen already (fileChosen), it saves as "Сохранить" and opens once saved.
    bool ReadyToOpen(bool fileChosen);
    // Where a file dialog begins: beside the project's own file, suggesting its name with the
    // extension (none: the folder only), or in the folder last chosen.
    std::string DialogStart(std::string_view extension) const;
    // A file dialog beginning there; the folder of the chosen file is the last chosen.
    std::optional<std::string> AskPath(const UiServices::FileType& type, bool save);
    // The end of every command that changed the project: a history step, the modified mark, the
    // undo and redo items.
    void CommandDone();
    void UpdateHistoryCommands();
    // An undo or a redo, calculated and shown.
    void TakeHistoryStep(bool undo);
    // Calculates and shows what an undo or redo changed.
    void ShowHistoryEffect(const dunmalet::EditHistory::Effect& effect);
    // Every section calculated with the project's settings, as copies, and the table filled anew,
    // with a progress; false, the sections and the table as they were, when it was stopped.
    bool RecalculateAllShown();
    // Appends the sections of a table text as one step, or shows why the text was refused, naming
    // the file it came from, if any.
    void AppendTableText(std::string_view text, const std::string& fromFile = {});
    // The drawing's refusals: no sections, or a failed one; true when it may be made.
    bool CheckDrawable();
    // The selected section for the commands that need one, after their two messages.
    dunmalet::Section* CheckedSelection();

    // The printouts, the scheme view and the drawing export (CCalcDialogOutputs.cpp).
    // The print dialog, suggesting a file named after the project's.
    gfx::PrintDialog& PrintDialog();
    void PrintTable();
    void PrintCalculation(dunmalet::Section& section);
    void ShowScheme(int position);
    // The export's result (kExportDone, kExportCannotCreate, kExportStopped), with a progress.
    int ExportTo(const std::string& path, int* error = nullptr);
    int ExportModelTo(const std::string& path, int* error = nullptr);
    // Asks for a file of the type and exports to it; opens it when written.
    void ExportFile(const UiServices::FileType& type, const std::function<int(const std::string&, int*)>& exportTo);
    void ShowDrawing();
    void PrintReinforcementCheck(const dunmalet::ReinforcementCheckReport& report);

    dunmalet::Project& project_;
    UiServices& services_;
    CMyListCtrl* table_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<int, QAction*> actions_;
    std::map<int, QPushButton*> buttons_;
    QLineEdit* sectionCountField_ = nullptr;
    QLineEdit* errorCountField_ = nullptr;
    QLineEdit* remarkCountField_ = nullptr;
    bool ended_ = false;
    std::string filePath_;           // the project's own file; empty for a new project
    std::string lastFolder_;         // of the file last chosen in a file dialog
    dunmalet::EditHistory history_;
    RecentProjects recent_;
    QMenu* fileMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    std::vector<QAction*> recentActions_;
};
