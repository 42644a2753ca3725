#include "cli/CliCommon.h"
#include "cli/Commands.h"

int RunPrintTable(int, char**, int)
{
    PrintError("print-table: not available in this build");
    return kExitFailure;
}
