#pragma once

#include <QTranslator>

class QFileDialog;

// Russian texts that the toolkit's Russian catalogue lacks: the type column of its file dialogs
// says "Folder", "Drive" and "Unknown" through a context the catalogue does not have. Install it
// after the catalogue, so that it is asked first.
class MissingRussianTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Makes a (non-native) file dialog show its sizes and dates in Russian ("865 байт", "18.12.2026
// 18:33", not the system's "865 bytes", "18 Dec 2026") and widens the size, type and date columns of its detail view to their texts each
// time a folder has been read, so that no date is cut to "18.12.…".
void PrepareFileDialog(QFileDialog& dialog);
