#pragma once

class QWidget;

// The column captions above the section table: a group-box frame per column (two levels over
// columns 10 to 13) with its caption, laid out in dialog units so that they line up with the columns.
void BuildCaptionBand(QWidget* client);
