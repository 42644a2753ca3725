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

// The reports' template: a 340 × 247 dialog with the view at (7, 7, 326 × 216) and the buttons
// below it at the right. A wider report widens the dialog, the view and the buttons' place alike.
struct Layout {
    int dialogWidth = 340;
    int viewHeight = 216;
    int ViewWidth() const { return dialogWidth - 14; }
    int ButtonTop() const { return viewHeight + 10; }
    int DialogHeight() const { return viewHeight + 31; }
};

// The view at the template position, with a vertical scroll bar and the default tab stops every
// half inch.
QTextEdit* Create(QWidget* dialog, Layout layout = {});

// Sets the text: the lead and the body in the report font, the heading between them bold, blue,
// 12.5 pt. The caret stays at the start.
void Fill(QTextEdit* view, std::string_view lead, std::string_view heading, std::string_view body);

// "Печать", which calls `print` while the dialog stays open, and the default "ОК", which closes
// the dialog, at the reports' template positions.
void AddPrintAndOk(QDialog* dialog, std::function<void()> print, Layout layout = {});

}  // namespace reportview
