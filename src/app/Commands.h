#pragma once

// Command numbers of the main menu, the buttons and the accelerators.
namespace cmd {
constexpr int kNewProject = 40024;
constexpr int kOpenProject = 57601;
constexpr int kPrintTable = 40057;
constexpr int kSaveProjectAs = 40022;
constexpr int kExportDxf = 40026;
constexpr int kShowDrawing = 40092;
constexpr int kExit = 40001;
constexpr int kAddSection = 40038;
constexpr int kEditSection = 40039;
constexpr int kCopySection = 40040;
constexpr int kDeleteSection = 40041;
constexpr int kShowResults = 40043;
constexpr int kShowScheme = 40077;
constexpr int kPrintCalculation = 40030;
constexpr int kSettings = 40028;
constexpr int kBackgroundColour = 40059;
constexpr int kAbout = 40002;
constexpr int kShowHelp = 57670;
constexpr int kCheckReinforcement = 40085;
// Saving to the project's own file, undo and redo, the table to and from spreadsheets.
constexpr int kSaveProject = 40140;
constexpr int kUndo = 40141;
constexpr int kRedo = 40142;
constexpr int kCopyTable = 40143;
constexpr int kPasteTable = 40144;
constexpr int kExportCsv = 40145;
constexpr int kImportCsv = 40146;
// The building model beside the drawing.
constexpr int kExportIfc = 40147;
}  // namespace cmd

// Push buttons of the main window.
namespace button {
constexpr int kAdd = 1004;
constexpr int kEdit = 1023;
constexpr int kCopy = 1029;
constexpr int kDelete = 1024;
constexpr int kPrint = 1030;
constexpr int kResults = 1027;
constexpr int kScheme = 1028;
}  // namespace button
