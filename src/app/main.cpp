/*
 * Hands the command line to the application object and returns its exit code.
 */
#include "app/CApp.h"

int main(int argc, char** argv)
{
    return CApp().Run(argc, argv);
}
