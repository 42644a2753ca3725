#include "ui/DialogControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "ui/DialogUnits.h"

namespace controls {
namespace {

// The closed height of a drop-down list drawn with the dialog font.
constexpr double kListHeight = 13;

}  // namespace

QLabel* Label(QWidget* dialog, const QString& text, double x, double y, double w, double h, Qt::Alignment align)
{
    auto* label = new QLabel(text, dialog);
    label->setAlignment(align);
    label->setWordWrap(true);
    du::Place(label, x, y, w, h);
    return label;
}

QLineEdit* Edit(QWidget* dialog, const QString& name, double x, double y, double w, double h)
{
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(name);
    du::Place(edit, x, y, w, h);
    return edit;
}

QGroupBox* Frame(QWidget* dialog, const QString& title, double x, double y, double w, double h)
{
    auto* frame = new QGroupBox(title, dialog);
    frame->setFocusPolicy(Qt::NoFocus);
    du::Place(frame, x, y, w, h);
    return frame;
}

QRadioButton* Radio(QWidget* dialog, const QString& name, const QString& text, double x, double y, double w,
                    double h)
{
    auto* radio = new QRadioButton(text, dialog);
    radio->setObjectName(name);
    du::Place(radio, x, y, w, h);
    return radio;
}

QPushButton* Button(QWidget* dialog, const QString& text, double x, double y, double w, double h)
{
    auto* button = new QPushButton(text, dialog);
    button->setAutoDefault(false);
    du::Place(button, x, y, w, h);
    return button;
}

QComboBox* List(QWidget* dialog, const QString& name, const QStringList& items, double x, double y, double w,
                double droppedHeight)
{
    auto* list = new QComboBox(dialog);
    list->setObjectName(name);
    list->addItems(items);
    list->setEditable(false);
    du::Place(list, x, y, w, std::min(droppedHeight, kListHeight));
    return list;
}

}  // namespace controls
