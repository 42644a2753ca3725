#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "model/InputRanges.h"
#include "model/FieldParsing.h"

class QLineEdit;
class QWidget;

// Shows a validation text over a dialog: the exclamation icon and an OK button.
using WarningFn = std::function<void(QWidget* dialog, const QString& text)>;
void ShowWarningBox(QWidget* dialog, const QString& text);

// Reads a dialog's edit fields in the order of the calls and stops at the first that fails: its
// message is shown, the focus goes to that field with its whole text selected, and every later call
// reads nothing, so the dialog can stay open.
class FieldChecker {
public:
    FieldChecker(QWidget* dialog, WarningFn warn) : dialog_(dialog), warn_(std::move(warn)) {}

    void Int(QLineEdit* field, int& out, std::optional<dunmalet::inputranges::IntRange> range = std::nullopt);
    void Real(QLineEdit* field, double& out, dunmalet::inputranges::RealRange range);
    // The whole text, which the project file must hold as it is: a character that Windows-1251
    // lacks is refused with a message naming it, and so is a control character.
    void FileText(QLineEdit* field, std::string& out);

    // A rule between fields, checked where the last field it reads stands in the order.
    void Require(bool holds, QLineEdit* field, const std::string& message)
    {
        if (!failed_ && !holds) Fail(field, message);
    }

    bool Passed() const { return !failed_; }

private:
    template <typename T>
    void Take(QLineEdit* field, T& out, const dunmalet::fields::Checked<T>& checked)
    {
        if (checked.value)
            out = *checked.value;
        else
            Fail(field, checked.message);
    }
    void Fail(QLineEdit* field, const std::string& message);

    QWidget* dialog_;
    WarningFn warn_;
    bool failed_ = false;
};
