/*
 * Checks dialog fields and stores each value that passes; the first failure sets a flag that turns
 * later checks into no-ops. The flag is not cleared, so each new attempt needs a new checker.
 */
#include "ui/FieldChecker.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "model/InputMessages.h"

namespace inputmsg = dunmalet::inputmsg;
namespace inputranges = dunmalet::inputranges;

void ShowWarningBox(QWidget* dialog, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, dialog);
    box.exec();
}

void FieldChecker::Int(QLineEdit* field, int& out, std::optional<inputranges::IntRange> range)
{
    if (!failed_) Take(field, out, dunmalet::fields::CheckInt(field->text().toStdString(), range));
}

void FieldChecker::Real(QLineEdit* field, double& out, inputranges::RealRange range)
{
    if (!failed_) Take(field, out, dunmalet::fields::CheckReal(field->text().toStdString(), range));
}

void FieldChecker::FileText(QLineEdit* field, std::string& out)
{
    if (failed_) return;
    const std::string text = field->text().toStdString();
    if (const std::optional<std::string> refusal = inputmsg::RefusedTypedText(text)) {
        Fail(field, *refusal);
        return;
    }
    out = text;
}

void FieldChecker::Fail(QLineEdit* field, const std::string& message)
{
    failed_ = true;
    // Without a warning function the field is still marked as failed and focused.
    if (warn_) warn_(dialog_, QString::fromStdString(message));
    // Focus is set after the warning returns, because a modal box takes it while open.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}
