/*
 * Checks the small helpers for rounding, curves, texts, dates, weighted choice, JSON, scene
 * objects and smoothing, mostly by fixed inputs and exact results. The cases favour the edges:
 * halves, overflow, empty lists, missing keys and ranges that run out of bounds. Where a test
 * needs the time or a secret, it sets that up itself through Clock or Secrets before calling the
 * helper.
 */
#include "foundation/debug/FileLogger.h"
#include "foundation/extensions/ColorExtension.h"
#include "foundation/extensions/ExtensionsLibrary.h"
#include "foundation/extensions/MaterialExtension.h"
#include "foundation/extensions/QLMaths.h"
#include "foundation/extensions/SpriteExtension.h"
#include "foundation/extensions/TransformExtension.h"
#include "foundation/helpers/DeviceProfiles.h"
#include "foundation/helpers/Generic.h"
#include "foundation/helpers/KTHelpers.h"
#include "foundation/helpers/QLUtility.h"
#include "foundation/text/JSONParsing.h"
#include "foundation/text/JsonHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Secrets.h"
#include "platform/device/Screen.h"
#include "support/EngineTest.h"

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, Rounding) {
    // Exactly half goes down here, anything above it goes up, and -2.7 ends at -2, towards zero.
    // 1e20 does not fit an int and stops at the largest one.
    for (const auto& [value, rounded] : {std::pair{2.5f, 2}, {2.51f, 3}, {-2.7f, -2}, {1e20f, INT32_MAX}}) {
        EXPECT_EQ(QLUtility::RoundFloatToInt(value), rounded) << value;
    }
    // Halves go to the even ten: 15 and 25 both give 20. The ten nearest to INT32_MAX would be
    // 2147483650, which overflows, so the value stays at the limit.
    for (const auto& [value, rounded] : {std::pair{15, 20}, {25, 20}, {-15, -20}, {INT32_MAX, INT32_MAX}}) {
        EXPECT_EQ(KTHelpers::RoundToNearestTen(value), rounded) << value;
    }
    EXPECT_EQ(QLUtility::Round(0.125, 2), 0.12);
    EXPECT_EQ(QLUtility::Round(250, -2), 200);
    EXPECT_THROW(QLUtility::Round(1, 16), std::out_of_range);
    // 25 / 10 is 2.5, which rounds to the even 2 and gives 20. A step of 0 gives 0 instead of a
    // division by zero.
    EXPECT_EQ(QLUtility::RoundToNumber(25, 10), 20);
    EXPECT_EQ(QLUtility::RoundToNumber(25, 0), 0);
    EXPECT_FLOAT_EQ(ExtensionsLibrary::Round(-1.26f, 1), -1.3f);
}

TEST_F(HelpersTest, Curves) {
    const std::array<Vec3, 3> arch{Vec3(0, 0, 0), Vec3(1, 2, 0), Vec3(2, 0, 0)};
    EXPECT_EQ(QLUtility::Bezier(arch, 0.5f), Vec3(1, 1, 0));
    // The parameter is held to the range up to 1, so 7 gives the last point; without points the
    // result is zero.
    EXPECT_EQ(QLUtility::Bezier(arch, 7), arch.back());
    EXPECT_EQ(QLUtility::Bezier({}, 0.5f), Vec3(0));
    // With t = 0.25, 6t^5 - 15t^4 + 10t^3 is 0.103515625, scaled by the range of 10.
    EXPECT_FLOAT_EQ(QLMaths::SmootherStep(0, 10, 0.25f, 0), 1.03515625f);
}

TEST_F(HelpersTest, Texts) {
    // The two URLEscape functions differ: one writes a space as %20 and keeps the query's question
    // mark, the other writes + and escapes it. ShortenName counts characters, not bytes, so an
    // accented letter is never split. WordWrap keeps blank lines and cuts a word longer than the
    // width, here after 7 letters.
    const std::pair<std::string, const char*> cases[] = {
        {QLUtility::ScrambleStringFlip("abcd~"), "gebd~"},
        {QLUtility::URLEscape("http://a.org/b c?d=é&e"), "http://a.org/b%20c?d=%C3%A9&e"},
        {QLSharedScripts::Utility::URLEscape("http://a.org/b c?d"), "http://a.org/b+c%3Fd"},
        {QLUtility::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {QLUtility::ShortenName("Ada Lovelace", 12), "Ada Lovelace"},
        {QLUtility::ShortenName("Ada Éclair", 6), "Ada É."},
        {QLUtility::ShortenName("Éléonore", 3), "Élé"},
        {QLUtility::WordWrap("one two  three\n\nunbreakable", 7), "one two\nthree\n\nunbreak\nable\n"},
        {Generic::SecondsToTimeFormat(3725), "01h02m05s"},
        {KTHelpers::GetAspectRatio(1080, 2340), "19.5:9"},
        {KTHelpers::GetAspectRatio(768, 1280), "5:3"},
        {KTHelpers::GetAspectRatio(1600, 2560), "16:10"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(HelpersTest, ANameIsMaskedBeforeItIsShortened) {
    Secrets::Add("0123456789-abcdefghij_ABCDEFGHIJ");
    // Cut to 16 characters first, the name would hold just a part of the secret, which the masking
    // could no longer match.
    EXPECT_EQ(QLUtility::ShortenName("0123456789-abcdefghij_ABCDEFGHIJ.xyz", 16), "***.xyz");
}

TEST_F(HelpersTest, Dates) {
    const DateTime wednesday(2026, 1, 7, 12);
    EXPECT_EQ(QLUtility::GetNextOccurringDay(wednesday, 1), DateTime(2026, 1, 5));
    EXPECT_EQ(QLUtility::GetNextOccurringDay(wednesday, 3, TimeSpan::FromHours(7)), DateTime(2026, 1, 14, 7));

    Clock::Replace(DateTime(2024, 3, 3, 14, 5, 9));
    EXPECT_EQ(FileLogger::LogFileName(), "Log 2024-Mar-03 14-05-09.txt");
    Clock::Advance(100);
    // The clock has moved on, yet the path keeps the name made before, so the log does not change
    // files midway.
    EXPECT_EQ(FileLogger::LogPath(), DataFolder() / "Logs/Log 2024-Mar-03 14-05-09.txt");
}

TEST_F(HelpersTest, ChooseFollowsTheWeightsAndStaysInRange) {
    std::array<int, 4> drawn{};
    // Weights 1 and 3 give index 2 a share of 3/4, or 3000 of 4000 draws. The standard deviation
    // is about 27, so a margin of 150 hardly ever fails by chance. An index out of range, even a
    // negative one after the cast, makes at() throw.
    for (int i = 0; i < 4000; ++i)
        ++drawn.at(static_cast<size_t>(KTHelpers::Choose(std::array{0.0f, 1.0f, 3.0f, 0.0f})));
    EXPECT_EQ(drawn[0] + drawn[3], 0);
    EXPECT_NEAR(drawn[2], 3000, 150);
    EXPECT_EQ(KTHelpers::Choose(std::array{0.0f, 0.0f}), 0);
}

TEST_F(HelpersTest, WrittenPairsReadBack) {
    using namespace JSONParsing;
    std::string text = "{";
    const auto append = [&](const char* key, auto value) {
        AppendKeyValueJSONPair(key, value, text);
        text += ',';
    };
    append("name", "a \"b\"");
    append("on", false);
    append("speed", 0.1f);
    append("at", Vec3(1, 2.5f, -0.25f));
    // Overwrites the comma left after the last pair, which closes the object.
    text.back() = '}';
    EXPECT_EQ(text, R"({"name":"a \"b\"","on":"False","speed":0.1,"at":"1.00,2.50,-0.25"})");

    const Json node = Json::Parse(text);
    // The fallback is true, so false can only come from the stored text "False".
    EXPECT_FALSE(SafeParse(node, "on", true));
    EXPECT_EQ(SafeParse(node, "at", Vec3()), Vec3(1, 2.5f, -0.25f));
    EXPECT_EQ(SafeParse(node["none"], "count", 4), 4);
    // A missing key gives the fallback, but a value of the wrong kind throws.
    EXPECT_THROW(SafeParse(node, "speed", Vec3()), JsonError);
    EXPECT_THROW(JSONToVec3("1,two,3"), JsonError);

    std::string rounded;
    // The next float above 0.2 differs in its last bit, and that noise must not reach the text.
    AppendKeyValueJSONPair("step", std::nextafter(0.2f, 1.0f), rounded);
    EXPECT_EQ(rounded, R"("step":0.2)");
}

TEST_F(HelpersTest, AFeedWithoutItsListIsAnError) {
    struct Slot {
        int id;
        static Slot FromJson(const Json& json) { return {json["id"].AsInt()}; }
    };
    EXPECT_EQ(Kelpie::JsonHelper::FromJson<Slot>(R"({"slots": [{"id": 3}]})").at(0).id, 3);
    // An answer without "slots" must throw, not pass for an empty list.
    EXPECT_THROW(Kelpie::JsonHelper::FromJson<Slot>(R"({"error": 500})"), JsonError);
}

TEST_F(HelpersTest, Extensions) {
    using namespace ExtensionsLibrary;
    // The length of (3, 4) is exactly 5, and reaching the limit does not exceed it.
    EXPECT_FALSE(IsExceeding(Vec2(3, 4), 5));
    EXPECT_TRUE(IsExceeding(Vec2(3, 4), 4.9f));
    EXPECT_EQ(ProjectPointOnPlane({1, 5, 2}, {0, 1, 0}, {0, 3, 0}), Vec3(1, 1, 2));
    EXPECT_TRUE(IsEqual(Tangent(Axis::Forward, {0, 1, -1}), Normalised(Vec3(0, 1, 1))));
    EXPECT_EQ(ColorExtension::Hex("FF8000"), Colour::FromBytes(255, 128, 0));
    EXPECT_EQ(ColorExtension::Hex("#FF8000"), Colour::White);
    EXPECT_EQ(DeviceProfiles::GetDeviceDPI("samsung GT-I9300"), 200);
    // The lookup minds upper and lower case; a name it does not find gets the screen's own value.
    EXPECT_EQ(DeviceProfiles::GetDeviceDPI("Samsung GT-I9300"), Screen::Dpi());

    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& hidden = SceneObject::Create("Hidden", &parent);
    SceneObject& shown = SceneObject::Create("Shown", &parent);
    hidden.SetActive(false);
    EXPECT_EQ(TransformExtension::AllChildren(parent), (std::vector{&shown, &hidden}));
    EXPECT_EQ(TransformExtension::AllChildren(parent, true), std::vector{&shown});
    DestroyChildren(parent);
    EXPECT_TRUE(parent.Children().empty());

    const auto sheet = std::make_shared<Texture>(Bitmap(4, 4));
    sheet->Edit().At(2, 1).r = 9;
    EXPECT_EQ(SpriteExtension::TextureFromSprite(sheet, {2, 1, 2, 2})->Pixels().At(0, 0).r, 9);
    // The cut would reach to 5 on a sheet of 4 by 4.
    EXPECT_THROW(SpriteExtension::TextureFromSprite(sheet, {3, 3, 2, 2}), std::out_of_range);
}

TEST_F(HelpersTest, SmoothDampTurnsTheShortWayWithoutOvershooting) {
    RunFrames(1);
    Quat rotation = Euler(0, 10, 0);
    Quat derivative(0, 0, 0, 0);
    float previous = 10;
    for (int frame = 0; frame < 120; ++frame) {
        // The negated quaternion is the same rotation with the opposite sign, so blending towards
        // it as it stands would go the long way round. The derivative carries the speed from one
        // step to the next and must outlive the loop body.
        rotation = ExtensionsLibrary::SmoothDamp(rotation, -Euler(0, 80, 0), derivative, 0.3f);
        const float yaw = ToEuler(rotation).y;
        ASSERT_TRUE(yaw > previous - 0.01f && yaw < 80.01f) << frame << ": " << yaw;
        previous = yaw;
    }
    EXPECT_NEAR(previous, 80, 0.1f);
}

}  // namespace
