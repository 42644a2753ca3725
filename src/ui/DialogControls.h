#pragma once

#include <QString>
#include <QStringList>

#include <Qt>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Controls placed at fixed positions of a dialog template, in dialog units. Create them in the
// template's order: that order is the tab order.
namespace controls {

// Caption, the dialog font and the fixed size of a template.
void Template(QDialog* dialog, const QString& caption, double w, double h);
// The default push button "ОК", which accepts, and "Отмена", which rejects; both 50 × 14.
QPushButton* OkButton(QDialog* dialog, double x, double y);
QPushButton* CancelButton(QDialog* dialog, double x, double y);

// A static text that wraps within its box; centred unless told otherwise.
QLabel* Label(QWidget* dialog, const QString& text, double x, double y, double w, double h,
              Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop);
QLineEdit* Edit(QWidget* dialog, const QString& name, double x, double y, double w, double h);
// A frame with its title on the top edge; it only draws and takes no input.
QWidget* Frame(QWidget* dialog, const QString& title, double x, double y, double w, double h);
QRadioButton* Radio(QWidget* dialog, const QString& name, const QString& text, double x, double y, double w,
                    double h);
QPushButton* Button(QWidget* dialog, const QString& text, double x, double y, double w, double h);
// A fixed drop-down list; the height given includes the dropped-down part, as in the templates.
QComboBox* List(QWidget* dialog, const QString& name, const QStringList& items, double x, double y, double w,
                double droppedHeight);

// The right end of a label's text as it is set in its box (wrapped, aligned), in the dialog's pixels.
int TextRight(const QLabel& label);
// Moves every label whose text comes closer than a few pixels to a field on its right further left,
// into the room it has there, so that no text touches its field: a text grown to fit its glyphs
// would otherwise run up against the field the template puts right after it. Call once all
// controls are placed.
void KeepLabelsOffFields(QWidget* dialog);

// Fills a field so that it shows its text from the first character, however narrow it is.
void ShowText(QLineEdit* edit, const QString& text);
// A read-only field's whole text: in the dialog font where it fits, else in the largest smaller one
// that holds it, so that a count of a million still shows every digit in a field made for four.
void ShowWhole(QLineEdit* edit, const QString& text);
// The values as the fields show them: "%d" and "%.15g", from the first character.
void ShowInt(QLineEdit* edit, int value);
void ShowReal(QLineEdit* edit, double value);

}  // namespace controls
