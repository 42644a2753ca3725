#include "cli/CliCommon.h"
#include "cli/Commands.h"

int RunScheme(int, char**, int)
{
    PrintError("scheme: not available in this build");
    return kExitFailure;
}
