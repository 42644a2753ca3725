#include "cli/CliCommon.h"
#include "cli/Commands.h"

int RunPrintSection(int, char**, int)
{
    PrintError("print-section: not available in this build");
    return kExitFailure;
}
