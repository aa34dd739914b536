/*
 * Writes small JSON files into the data folder, launches the app with them as debug settings and
 * reads the one shared settings instance to see what took hold. The fixture goes through option
 * parsing and installing as a command line would, so a rejected file surfaces as an exception out
 * of the launch. Restarting the app brings the settings back to their start.
 */
#include "tables/config_debug.h"

#include <fstream>

#include "app/launch.h"
#include "support/app_test.h"
#include "tables/config_editor.h"

namespace Vornhold {
namespace {

using namespace testing;

class DebugSettings : public Testing::AppTest {
protected:
    void LaunchWith(const std::string& json) {
        const std::string file = DataFolder() / "debug.json";
        std::filesystem::create_directories(DataFolder());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the options are parsed.
        std::ofstream(file) << json;
        const char* arguments[] = {"vornhold", "--debug-settings", file.c_str()};
        Launcher::Install(std::get<Launcher::Options>(Launcher::ParseOptions(3, arguments)));
    }
};

TEST_F(DebugSettings, TheShippedAssetIsNeutral) {
    const std::string asset = Engine::Resources::ReadFile("CConfigDebug/CConfigDebug.json").value();
    EXPECT_THAT(asset, Not(HasSubstr("true")));
    const CConfigDebug& settings = CConfigDebug::Instance();
    EXPECT_EQ(settings.gameMode, EGameMode::None);
    EXPECT_EQ(settings.texturePack, ETexturePack::None);
    EXPECT_EQ(settings.biome, EBiomeType::None);
    EXPECT_TRUE(CConfigEditorMap::Instance() && CConfigEditorPoi::Instance());
}

TEST_F(DebugSettings, TheOptionOverridesOnlyWhatItsFileNames) {
    // Set in code and absent from the file, so it must survive the launch.
    CConfigDebug::Instance().flyMode = true;
    LaunchWith(R"({"biome": "Tundra", "gameMode": 1, "dayNight": {"enabled": true}, "readOnly": true})");

    const CConfigDebug& settings = CConfigDebug::Instance();
    EXPECT_EQ(settings.biome, EBiomeType::Tundra);
    EXPECT_EQ(settings.gameMode, EGameMode::CreativeMode);
    EXPECT_TRUE(settings.dayNight.enabled && settings.readOnly && settings.flyMode);
    // Naming dayNight changes only the members listed inside it, so dayCount keeps its 1.
    EXPECT_EQ(settings.dayNight.dayCount, 1);

    RestartApp();
    EXPECT_FALSE(CConfigDebug::Instance().readOnly);
}

TEST_F(DebugSettings, AMalformedFileSaysWhatIsWrongAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"flyMode": true,)", "line 1"},
        {R"([])", "must be a JSON object"},
        {R"({"flyMode": true, "readonly": true})", "no setting 'readonly'"},
        {R"({"flyMode": true, "readOnly": 1})", "'readOnly' must be true or false"},
        {R"({"biome": "Swamp"})", "'biome' must be one of None, Desert, Field, Tundra"},
        {R"({"dayNight": {"dayCount": 99999999999}})", "'dayCount' must be a whole number"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THAT([&] { LaunchWith(json); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("debug.json"), HasSubstr(complaint))));
    }
    // Three of the files set flyMode correctly before their fault, so applying settings while
    // still reading would leave it true.
    EXPECT_FALSE(CConfigDebug::Instance().flyMode);
}

}  // namespace
}  // namespace Vornhold
