/*
 * Sets just the message and character locale categories, leaving number formatting alone.
 */
#include "cli/SystemStart.h"

#include <clocale>

void StartOnThisSystem(int&, char**&) {}

void UseSystemMessageLanguage()
{
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
}
