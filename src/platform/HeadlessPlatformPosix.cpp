/*
 * Sets Qt's platform variable to offscreen unless present, even empty.
 */
#include "platform/HeadlessPlatform.h"

#include <cstdlib>

void PreferHeadlessPlatform()
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
