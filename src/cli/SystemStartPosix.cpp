#include "cli/SystemStart.h"

void StartOnThisSystem(int&, char**&) {}
