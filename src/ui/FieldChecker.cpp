#include "ui/FieldChecker.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

void ShowWarningBox(QWidget* dialog, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, dialog);
    box.exec();
}

void FieldChecker::Int(QLineEdit* field, int& out, std::optional<inputranges::IntRange> range)
{
    if (!failed_) Take(field, out, fields::CheckInt(field->text().toStdString(), range));
}

void FieldChecker::Real(QLineEdit* field, double& out, inputranges::RealRange range)
{
    if (!failed_) Take(field, out, fields::CheckReal(field->text().toStdString(), range));
}

void FieldChecker::Fail(QLineEdit* field, const std::string& message)
{
    failed_ = true;
    if (warn_) warn_(dialog_, QString::fromStdString(message));
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}
