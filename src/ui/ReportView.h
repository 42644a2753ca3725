#pragma once

#include <functional>
#include <string_view>

class QDialog;
class QFont;
class QTextEdit;
class QWidget;

// The read-only rich-text view the report dialogs show their text in.
namespace reportview {

// Arial, 15 logical units high, as the reports are set in.
QFont ReportFont();

// The view at the reports' template position (7, 7, 326 × 216 dialog units), with a vertical
// scroll bar and the default tab stops every half inch.
QTextEdit* Create(QWidget* dialog);

// Sets the text: the lead and the body in the report font, the heading between them bold, blue,
// 12.5 pt. The caret stays at the start.
void Fill(QTextEdit* view, std::string_view lead, std::string_view heading, std::string_view body);

// "Печать", which calls `print` while the dialog stays open, and the default "ОК", which closes
// the dialog, at the reports' template positions.
void AddPrintAndOk(QDialog* dialog, std::function<void()> print);

}  // namespace reportview
