#include "ui/FieldChecker.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "model/Cp1251.h"

namespace cp1251 = dunmalet::cp1251;
namespace inputranges = dunmalet::inputranges;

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

void FieldChecker::FileText(QLineEdit* field, std::string& out)
{
    if (failed_) return;
    const QString text = field->text();
    for (const char32_t c : text.toUcs4()) {
        if (cp1251::Encodable(c)) continue;
        Fail(field, "Символ «" + QString::fromUcs4(&c, 1).toStdString() + "» нельзя записать в файл проекта");
        return;
    }
    out = text.toStdString();
}

void FieldChecker::Fail(QLineEdit* field, const std::string& message)
{
    failed_ = true;
    if (warn_) warn_(dialog_, QString::fromStdString(message));
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}
