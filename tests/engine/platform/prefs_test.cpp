/*
 * Checks that preferences come back with their values and types after a restart, and that a file
 * the store cannot use is moved aside while the store goes on working. The damaged files are put
 * in place between `StopApp` and `StartApp`, so that the next start is what meets them.
 */
#include "engine/platform/prefs.h"

#include <sys/stat.h>

#include "engine/core/files.h"
#include "support/app_test.h"

namespace Engine {
namespace {

using Preferences = Testing::AppTest;

TEST_F(Preferences, KeepTheirTypesAcrossARestart) {
    Prefs::SetInt("coins", 3);
    // A whole number stored as a float must still be a float after the restart. That is why
    // `GetInt` gives its fallback of -1 for it below.
    Prefs::SetFloat("volume", 1);
    // A third has no exact float, so it comes back equal only if enough digits are written.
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

TEST_F(Preferences, AFileThatIsNoPlainSmallObjectIsSetAsideAndTheStoreWorksOn) {
    namespace fs = std::filesystem;
    const fs::path file = DataFolder() / "preferences.json";
    // The brackets balance, so this is valid JSON and only its depth can be the reason to refuse
    // it.
    const std::string deep = "{\"coins\":3,\"deep\":" + std::string(60000, '[') + std::string(60000, ']') + "}";
    // Opening a pipe that has no writer blocks, and /dev/zero has no end, so a start that simply
    // read them would hang.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* warning;
    } cases[] = {
        {"nested 60000 deep", [&] { ASSERT_FALSE(Files::WriteSafely(file, deep)); }, "cannot be read"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "are not a file"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, "are not a file"},
        {"2 MB long", [&] { ASSERT_FALSE(Files::WriteSafely(file, "{\"coins\":3" + std::string(2 << 20, ' ') + "}")); },
         "are too large"},
    };
    for (const auto& [what, make, warning] : cases) {
        SCOPED_TRACE(what);
        StopApp();
        // `mkfifo` and `create_symlink` fail if the path exists, and the last case left a good
        // file there.
        fs::remove(file);
        fs::remove(DataFolder() / "preferences.json.damaged");
        make();
        const std::string message = std::string("The preferences ") + warning;
        // The pipe and the link log the same message, so the count is compared with the one before
        // this start.
        const int warned = CountLogged(message);
        StartApp();
        EXPECT_FALSE(Prefs::Has("coins"));
        EXPECT_EQ(CountLogged(message), warned + 1);
        // `symlink_status` looks at the link itself and does not follow it to the device.
        EXPECT_TRUE(fs::exists(fs::symlink_status(DataFolder() / "preferences.json.damaged")));

        Prefs::SetInt("coins", 4);
        RestartApp();
        EXPECT_EQ(Prefs::GetInt("coins"), 4);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
}

}  // namespace
}  // namespace Engine
