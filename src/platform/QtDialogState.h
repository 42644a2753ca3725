#pragma once

// Qt's file, colour and print dialogs keep their state (the folders visited, the view, the custom
// colours) in a settings file of Qt's own in the user's configuration folder, which Qt opens with a
// blocking open and reads whole: a FIFO in its place would freeze the window, a huge file would be
// read into memory. Called before such a dialog opens: Qt is pointed at that file when it is a
// regular file of a sane size or is missing, and otherwise, for as long as that holds, at an empty
// folder of the program's, so that the dialog starts from Qt's defaults and the file is left alone.
void CheckQtDialogState();
