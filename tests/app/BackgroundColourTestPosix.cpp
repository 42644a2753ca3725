// The settings file's reader on a system where a FIFO can stand in the file's place.
#include <sys/stat.h>

#include "app/MainWindowFixture.h"
#include "app/SettingsFile.h"

using dunmalet::Project;

TEST_F(MainWindowTest, APipeInPlaceOfTheSettingsFileDoesNotHoldUpTheStart)
{
    ASSERT_EQ(mkfifo((services.exeDir + "/dunmalet.ini").c_str(), 0600), 0);
    Project other;
    CCalcDialog next(other, services);
    EXPECT_EQ(next.Table().GetColours().oddBack, settingsfile::kDefaultOddRowColour);
}
