#include "platform/QtProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

constexpr int kBarSteps = 1000;
// Handling events costs time of its own: often enough for a smooth bar and a prompt "Отмена".
constexpr int kEventsEveryMs = 30;

}  // namespace

QtProgressDialog::QtProgressDialog(QWidget* parent, QString caption, QString text)
    : parent_(parent), caption_(std::move(caption)), text_(std::move(text))
{
}

QtProgressDialog::~QtProgressDialog() = default;

bool QtProgressDialog::Advance(std::size_t done, std::size_t total)
{
    if (!dialog_) {
        // The clock starts with the first report, so that a dialog the command asks first (the
        // print dialog) does not count as work.
        if (!started_.isValid()) started_.start();
        if (started_.elapsed() < kShowAfterMs) return true;
        dialog_ = std::make_unique<QProgressDialog>(text_, QStringLiteral("Отмена"), 0, kBarSteps, parent_.data());
        dialog_->setWindowTitle(caption_);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
        sinceEvents_.invalidate();
    }
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventsEveryMs || done >= total) {
        const double part = total == 0 ? 1.0 : static_cast<double>(std::min(done, total)) / static_cast<double>(total);
        dialog_->setValue(static_cast<int>(part * kBarSteps));
        QCoreApplication::processEvents();
        sinceEvents_.start();
    }
    return !dialog_->wasCanceled();
}
