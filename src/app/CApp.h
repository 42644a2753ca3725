#pragma once

#include <string>
#include <vector>

// The application: sets up Qt in Russian with the dialog font, creates the project and shows the
// main window modally; the process ends when the main window ends.
class CApp {
public:
    // argv[1], when given, is a project file opened at start-up as with "Открыть".
    int Run(int argc, char** argv);
};
