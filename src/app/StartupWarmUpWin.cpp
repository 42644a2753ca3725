/*
 * Empty counterparts that let callers stay free of platform checks.
 */
#include "app/StartupWarmUp.h"

void LoadFontConfiguration() {}

void ConnectSessionBus() {}

void SetProgramIconLater() {}
