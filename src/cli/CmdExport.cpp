#include "cli/CliCommon.h"
#include "cli/Commands.h"

int RunExport(int, char**, int)
{
    PrintError("export: not available in this build");
    return kExitFailure;
}
