#pragma once

// What the system needs before a command runs, so that the tool reads and writes the same bytes
// everywhere: on Windows the command line taken from its wide form as UTF-8, standard input,
// output and error in binary mode (line feeds stay line feeds) and the console showing UTF-8.
// Nothing on the POSIX systems, where all of that is so already.
void StartOnThisSystem(int& argc, char**& argv);

// The system's reasons for failed file operations in the user's language and letters, where the
// C library has them (with the "C" character set it spells them in Latin).
void UseSystemMessageLanguage();
