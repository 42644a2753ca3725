#pragma once

#include <QtGlobal>

class QFont;
class QTextDocument;

// Sets tab stops on each line of the results report so that its captions, units and values stand
// in three columns, whatever number of tabs a line uses to reach them: a line's last text after a
// tab is its value, the one before (when there is one) its unit. The first line, the heading, and
// lines without tabs keep the document's stops. The columns are spaced to fit `width`, the width of
// the view's text area. The text itself is not changed.
void AlignReportColumns(QTextDocument& document, const QFont& font, qreal width);
