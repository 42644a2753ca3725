#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ShippedFiles.h"

// Widgets need an application object; the tests run on the offscreen platform.
inline void EnsureApplication()
{
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_dialogs";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a static one would go after Qt's own statics (the keyboard device of a
    // synthetic key event among them) and crash the program on exit.
    new QApplication(argc, argv);
    LoadShippedFonts();
}

// Collects the validation texts a dialog shows, in place of the message box.
struct WarningLog {
    std::vector<std::string> texts;
    auto Handler()
    {
        return [this](QWidget*, const QString& text) { texts.push_back(text.toStdString()); };
    }
};

inline QLineEdit* Field(QWidget& dialog, const char* name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!edit) throw std::runtime_error(std::string("no field ") + name);
    return edit;
}

inline std::string Text(QWidget& dialog, const char* name) { return Field(dialog, name)->text().toStdString(); }
inline void SetText(QWidget& dialog, const char* name, const std::string& text)
{
    Field(dialog, name)->setText(QString::fromStdString(text));
}

// Presses "ОК" as its click does; true when the dialog accepted and closed.
inline bool PressOk(QDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

// One case of a validation table: the fields spoilt, the field that must be reported and its text.
struct RefusalCase {
    std::vector<std::pair<const char*, const char*>> spoilt;
    const char* failing;
    const char* message;
};

// Spoils the fields and presses "ОК": the dialog must stay open having shown just the failing
// field's message, with the focus on that field and its whole text selected.
inline void ExpectRefused(QDialog& dialog, WarningLog& log, const RefusalCase& c)
{
    log.texts.clear();
    for (auto [name, text] : c.spoilt) SetText(dialog, name, text);
    EXPECT_FALSE(PressOk(dialog)) << c.failing;
    EXPECT_TRUE(dialog.isVisible()) << c.failing;
    ASSERT_EQ(log.texts.size(), 1u) << c.failing;
    EXPECT_EQ(log.texts[0], c.message) << c.failing;
    QLineEdit* field = Field(dialog, c.failing);
    EXPECT_EQ(dialog.focusWidget(), field) << c.failing;
    EXPECT_EQ(field->selectedText(), field->text()) << c.failing;
}
