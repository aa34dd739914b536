#include "engine/platform/prefs.h"

#include "engine/core/files.h"
#include "support/app_test.h"

namespace Engine {
namespace {

using Preferences = Testing::AppTest;

TEST_F(Preferences, KeepTheirTypesAcrossARestart) {
    Prefs::SetInt("coins", 3);
    Prefs::SetFloat("volume", 1);
    Prefs::SetFloat("third", 1.f / 3);
    Prefs::SetString("name", "世界");
    RestartApp();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetFloat("third"), 1.f / 3);
    EXPECT_EQ(Prefs::GetString("name"), "世界");
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
}

TEST_F(Preferences, ADamagedFileIsMovedAside) {
    StopApp();
    ASSERT_FALSE(Files::WriteSafely(DataFolder() / "preferences.json", "{\"coins\": 3"));
    StartApp();
    EXPECT_FALSE(Prefs::Has("coins"));
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"coins\": 3");
    EXPECT_EQ(CountLogged("preferences cannot be read"), 1);
}

}  // namespace
}  // namespace Engine
