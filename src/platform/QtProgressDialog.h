#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "model/Progress.h"

class QProgressDialog;

// Progress of long work on the window's own thread: once the work has run for half a second, a
// window-modal dialog with the text, a bar and "Отмена" stands over the parent, and the events
// that wait meanwhile are handled, so that the windows repaint. "Отмена" makes the next Advance
// answer false. The dialog closes when this object is destroyed.
class QtProgressDialog : public dunmalet::Progress {
public:
    static constexpr int kShowAfterMs = 500;

    QtProgressDialog(QWidget* parent, QString caption, QString text);
    ~QtProgressDialog() override;
    QtProgressDialog(const QtProgressDialog&) = delete;
    QtProgressDialog& operator=(const QtProgressDialog&) = delete;

    bool Advance(std::size_t done, std::size_t total) override;

    // The dialog, once shown; for tests.
    QProgressDialog* Dialog() const { return dialog_.get(); }

private:
    QPointer<QWidget> parent_;
    QString caption_;
    QString text_;
    QElapsedTimer started_;
    QElapsedTimer sinceEvents_;
    std::unique_ptr<QProgressDialog> dialog_;
};
