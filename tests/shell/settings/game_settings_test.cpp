/*
 * Starts the app on stored preferences that lie far outside the ranges, once above and once below,
 * and expects each setting at a limit. It then opens the options in the running world and steps
 * the quality on, so the menu has to cope with the corrected value too.
 */
#include "shell/settings/game_settings.h"

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "fixtures/survival_test.h"
#include "shell/root/vornhold.h"

namespace Vornhold {
namespace {

using StoredSettings = Testing::SurvivalTest;

TEST_F(StoredSettings, AreBroughtIntoTheRangeOfTheOptionsAndAWorldStillLoads) {
    const struct {
        const char* stored;
        float distance, sensitivity, volume;
        int quality;
        const char* nextQuality;
    } cases[] = {
        {R"({"RenderDistance":1e38,"Sensitivity":1e38,"MasterVolume":7.0,"QualityGFX":2147483647,
             "LastQualityGFX":2147483647})",
         140, 60, 1, 2, "低"},
        {R"({"RenderDistance":-1e9,"Sensitivity":-100.0,"MasterVolume":-1.0,"QualityGFX":-2147483648,
             "LastQualityGFX":-5})",
         30, 1, 0, -1, "中"},
    };
    for (const auto& [stored, distance, sensitivity, volume, quality, nextQuality] : cases) {
        SCOPED_TRACE(stored);
        // The running app goes before the file is replaced, because the stored values are to be
        // read by the start that follows.
        StopApp();
        ASSERT_FALSE(Engine::Files::WriteSafely(DataFolder() / "preferences.json", stored));
        StartApp();
        StartNewWorld();
        const CGameSettings& settings = *CVornhold::Instance()->settings;
        EXPECT_EQ(settings.RenderDistance(), distance);
        EXPECT_EQ(settings.TouchSensitivity(), sensitivity);
        EXPECT_EQ(settings.MasterVolume(), volume);
        EXPECT_EQ(settings.Quality(), quality);
        // The camera has to get the limited distance, 140 for a stored 1e38.
        EXPECT_EQ(Game().playeraCamera3D->farClip, distance);

        TapMenu("PauseButton");
        TapMenu("Pause/Options");
        TapUi("Quality/Next");
        EXPECT_EQ(UiText("Quality/Value"), nextQuality);
    }
}

}  // namespace
}  // namespace Vornhold
