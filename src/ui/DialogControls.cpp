#include "ui/DialogControls.h"

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <climits>

#include "model/NumberFormat.h"
#include "ui/DialogUnits.h"
#include "model/FieldParsing.h"

namespace numberformat = dunmalet::numberformat;

namespace controls {
namespace {

// The closed height of a drop-down list drawn with the dialog font.
constexpr double kListHeight = 13;
// Pixels a text box keeps free beside its widest line.
constexpr int kTextSpare = 2;
// Pixels at least between a label's text and the field on its right.
constexpr int kLabelGap = 4;
// Qt's line edit sets its text this far in from its contents on each side.
constexpr int kLineEditInset = 2;
// The smallest type a whole text is set in: still read at a glance.
constexpr qreal kSmallestPoints = 5;

// The templates' text boxes were measured with the Windows dialog font, which is a little narrower
// than ours: a box whose text would wrap onto a line it has no room for, or whose longest word is
// wider than the box, is widened just enough, about its centre for centred text, to the left for
// text set on the right and to the right otherwise, so that no text is cut. The box keeps a few
// pixels to spare: at 1.5 or 2 times scaling the glyphs drawn come out a little wider than the
// metrics of the unscaled font say.
QRect FittingBox(const QFontMetrics& fm, const QString& text, QRect box, Qt::Alignment align)
{
    const int maxGrowth = box.width() / 5;
    auto fits = [&](int width) {
        const QRect laidOut = fm.boundingRect(QRect(0, 0, width - kTextSpare, 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
        return laidOut.height() <= box.height() && laidOut.width() + kTextSpare <= width;
    };
    int grow = 0;
    while (grow < maxGrowth && !fits(box.width() + grow)) ++grow;
    if (align & Qt::AlignHCenter)
        box.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else if (align & Qt::AlignRight)
        box.adjust(-grow, 0, 0, 0);
    else
        box.adjust(0, 0, grow, 0);
    return box;
}

// A group frame as the templates draw it: an etched line with the title standing on its top edge.
// (Qt's group box puts the title above the line, which pushes the line onto the controls inside.)
class TitledFrame : public QWidget {
public:
    TitledFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    const QString& Title() const { return title_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int top = fm.height() / 2;
        const QRect line(0, top, width() - 2, height() - top - 2);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(line.translated(1, 1));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(line);
        constexpr int kTitleLeft = 6, kTitlePad = 2;
        const QRect titleBox(kTitleLeft, 0, fm.horizontalAdvance(title_) + 2 * kTitlePad, fm.height());
        p.fillRect(titleBox, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(titleBox, Qt::AlignCenter, title_);
    }

private:
    QString title_;
};

}  // namespace

void Template(QDialog* dialog, const QString& caption, double w, double h)
{
    dialog->setWindowTitle(caption);
    dialog->setFont(du::DialogFont());
    dialog->setFixedSize(du::Size(w, h));
}

QPushButton* OkButton(QDialog* dialog, double x, double y)
{
    QPushButton* ok = Button(dialog, QStringLiteral("ОК"), x, y, 50, 14);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QPushButton* CancelButton(QDialog* dialog, double x, double y)
{
    QPushButton* cancel = Button(dialog, QStringLiteral("Отмена"), x, y, 50, 14);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

QLabel* Label(QWidget* dialog, const QString& text, double x, double y, double w, double h, Qt::Alignment align)
{
    auto* label = new QLabel(text, dialog);
    label->setAlignment(align);
    label->setWordWrap(true);
    label->setGeometry(FittingBox(label->fontMetrics(), text, du::Rect(x, y, w, h), align));
    return label;
}

int TextRight(const QLabel& label)
{
    const QRect laidOut = label.fontMetrics().boundingRect(QRect(0, 0, label.width() - kTextSpare, 10000),
                                                           Qt::TextWordWrap | Qt::AlignLeft, label.text());
    const QRect box = label.geometry();
    if (label.alignment() & Qt::AlignRight) return box.right();
    if (label.alignment() & Qt::AlignHCenter) return box.center().x() + (laidOut.width() + 1) / 2;
    return box.left() + laidOut.width();
}

void KeepLabelsOffFields(QWidget* dialog)
{
    const auto labels = dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const auto fields = dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        const QRect box = label->geometry();
        // The nearest field on the label's right, level with it, and the nearest on its left.
        int right = INT_MAX, left = 0;
        for (const QLineEdit* field : fields) {
            const QRect f = field->geometry();
            if (f.bottom() < box.top() || f.top() > box.bottom()) continue;
            if (f.left() >= box.left()) right = std::min(right, f.left());
            else left = std::max(left, f.right() + 1);
        }
        const int overlap = TextRight(*label) + kLabelGap - right;
        if (right == INT_MAX || overlap <= 0) continue;
        label->move(box.left() - std::min(overlap, std::max(0, box.left() - left - kLabelGap)), box.top());
    }
}

QLineEdit* Edit(QWidget* dialog, const QString& name, double x, double y, double w, double h)
{
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(name);
    du::Place(edit, x, y, w, h);
    return edit;
}

QWidget* Frame(QWidget* dialog, const QString& title, double x, double y, double w, double h)
{
    auto* frame = new TitledFrame(title, dialog);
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
    // Auto-default, as push buttons of a dialog are: Enter presses the button that has the focus.
    auto* button = new QPushButton(text, dialog);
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

void ShowText(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // setText leaves the cursor after the last character, and a text wider than its field then
    // shows only its end: "12.34" would read "2.34".
    edit->setCursorPosition(0);
}

void ShowWhole(QLineEdit* edit, const QString& text)
{
    // The room for text inside the frame and the field's own margins, less the cursor's pixel.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
                     margins.left() - margins.right() - 2 * kLineEditInset - 1;
    QFont font = du::DialogFont();
    for (qreal size = font.pointSizeF(); size > kSmallestPoints; size -= 0.25) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    edit->setFont(font);
    ShowText(edit, text);
}

void ShowInt(QLineEdit* edit, int value) { ShowText(edit, QString::fromStdString(numberformat::Int(value))); }

void ShowReal(QLineEdit* edit, double value) { ShowText(edit, QString::fromStdString(dunmalet::fields::ShowReal(value))); }

}  // namespace controls
