#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

// Widgets need an application object; the tests run on the offscreen platform.
inline void EnsureApplication()
{
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_dialogs";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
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
