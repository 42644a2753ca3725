/*
 * Does nothing, leaving the choice of platform to Qt.
 */
#include "platform/HeadlessPlatform.h"

void PreferHeadlessPlatform() {}
