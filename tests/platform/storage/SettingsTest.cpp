/*
 * Writes a settings.json into the test's data folder, loads it and checks what the settings then
 * return or throw. The fixture's Load does both steps, so a load error surfaces in the test that
 * supplied the text. A value of the wrong type for a lookup gives a fallback and a log line, while
 * an unusable document throws JsonError.
 */
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"

namespace {

class SettingsTest : public EngineTest {
protected:
    void Load(std::string_view text) {
        Files::Write(DataFolder() / "settings.json", text);
        Settings::Load();
    }
};

TEST_F(SettingsTest, ReadsValuesAndHosts) {
    Load(
        R"({"offline": true, "bare": "example.org/", "full": "http://example.org:81", "empty": "", "mistyped": "no"})");
    EXPECT_TRUE(Settings::GetBool("offline"));
    EXPECT_EQ(Settings::Url("bare", "/a"), "https://example.org/a");
    EXPECT_EQ(Settings::Url("full", "/a"), "http://example.org:81/a");
    EXPECT_EQ(Settings::Url("empty", "/a"), std::nullopt);
    EXPECT_EQ(Settings::Url("missing", "/a"), std::nullopt);

    // Asked twice because the fallback must repeat while the complaint is logged once.
    EXPECT_FALSE(Settings::GetBool("mistyped"));
    EXPECT_FALSE(Settings::GetBool("mistyped"));
    EXPECT_EQ(CountLogged("\"mistyped\" must be true or false"), 1);
}

TEST_F(SettingsTest, AMalformedFileIsNamedWithItsFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"offline\": tru}", "line 2"}, {"[]", "one JSON object"}, {R"({"hosts": {}})", "\"hosts\""}};
    for (const auto& [text, fault] : cases) {
        try {
            Load(text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << text << " was accepted";
        } catch (const JsonError& error) {
            EXPECT_TRUE(Strings::Contains(error.what(), "settings.json") && Strings::Contains(error.what(), fault))
                << error.what();
        }
    }
}

TEST_F(SettingsTest, AFaultNearASecretDoesNotShowIt) {
    try {
        // The string is never closed, so a message that quoted the text around the fault would
        // reveal the token.
        Load(R"({"token": "hunter2)");
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_FALSE(Strings::Contains(error.what(), "hunter2")) << error.what();
    }
}

}  // namespace
