#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
}

enum class Fruit { Apple, Pear_2 = 4 };

}  // namespace

TEST(Math, RotationsAreLeftHandedAndApplyRollThenPitchThenYaw) {
    ExpectNear(Euler(0, 90, 0) * Axis::Forward, Axis::Right);
    ExpectNear(Euler(90, 0, 0) * Axis::Forward, Axis::Down);
    ExpectNear(Euler(90, 90, 90) * Axis::Right, Axis::Right);
    ExpectNear(LookRotation({0, -1, 1}) * Axis::Right, Axis::Right);
    for (const Vec3& angles : {Vec3(14, 0, 0), Vec3(350, 200, 30), Vec3(270, 45, 0)})
        ExpectNear(ToEuler(Euler(angles)), angles, 0.05f);
}

TEST(Math, EdgesOfTheNumberHelpers) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(1e20f), INT32_MAX);
    EXPECT_EQ(RoundToInt(NAN), 0);
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
    EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(Normalised(Vec3(0)), Vec3(0));
}

TEST(Random, RepeatsWithItsSeedAndLeavesOutTheUpperInteger) {
    const auto draws = [] {
        Random::Seed(7);
        std::vector<int> values(200);
        for (int& value : values) value = Random::Range(-1, 2);
        return values;
    };
    const auto first = draws();
    EXPECT_EQ(first, draws());
    EXPECT_EQ(std::set(first.begin(), first.end()), std::set({-1, 0, 1}));
}

TEST(Strings, NumbersAreReadWholeAndWrittenGrouped) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::ParseFloat("-0.25"), -0.25f);
    for (const char* text : {"", "1,5", "12x", "99999999999"}) EXPECT_FALSE(Strings::ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99"}) EXPECT_FALSE(Strings::ParseFloat(text)) << text;
    EXPECT_EQ(Strings::Grouped(-123456), "-123,456");
    EXPECT_EQ(Strings::Grouped(1000), "1,000");
}

TEST(Strings, ControlCharactersAreEscapedForTheLogAndLeftOutForTheScreen) {
    const std::string text = "a\nb\r\t\x1b]0;c\x07\x7f\xc2\x85\xc2\xa0\xc3\xa9\xe2\x80\xa8" + std::string(1, '\0');
    EXPECT_EQ(Strings::EscapeControls(text), "a\\nb\\r\\t\\x1b]0;c\\x07\\x7f\\u0085\xc2\xa0\xc3\xa9\\u2028\\x00");
    EXPECT_EQ(Strings::WithoutControls(text), "ab]0;c\xc2\xa0\xc3\xa9\xe2\x80\xa8");
    EXPECT_EQ(Strings::WithoutControls("\xc2"), "\xc2");
}

TEST(Strings, TheInvisibleFormatCharactersAreControlsToo) {
    for (const char32_t character :
         {U'\u00ad', U'\u0600', U'\u061c', U'\u08e2', U'\u180e', U'\u200b', U'\u200f', U'\u2060', U'\u2064', U'\u206f',
          U'\ufeff', U'\ufffb', U'\U000110bd', U'\U0001343f', U'\U0001d17a', U'\U000e0001', U'\U000e007f'}) {
        EXPECT_TRUE(Strings::IsControl(character)) << static_cast<unsigned>(character);
    }
    for (const char32_t character : {U' ', U'\u00a0', U'\u00ae', U'\u0606', U'\u200a', U'\u2010', U'\u2028', U'\u2065',
                                     U'\ufffc', U'\U0001bca4', U'\U000e0000', U'\U000e0080'}) {
        EXPECT_FALSE(Strings::IsControl(character)) << static_cast<unsigned>(character);
    }
    // Bytes that are no UTF-8 character are no control either: a form longer than needed, a surrogate, a character
    // that breaks off.
    for (const std::string_view text : {"\xc1\x9f", "\xe0\x82\xad", "\xed\xa0\x80", "\xe2\x80", "\xf3\xa0\x80"})
        EXPECT_EQ(Strings::ControlAt(text, 0), 0u) << Strings::EscapeControls(text);
    EXPECT_EQ(Strings::EscapeControls("a\u00adb\u200bc\U000e0001d"), "a\\u00adb\\u200bc\\U000e0001d");
    EXPECT_EQ(Strings::WithoutControls("to\u00adken\ufeff\u2060!"), "token!");
}

TEST(EnumNames, GoBothWays) {
    EXPECT_EQ(EnumName(Fruit::Pear_2), "Pear_2");
    EXPECT_EQ(EnumName(static_cast<Fruit>(2)), "");
    EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
    EXPECT_FALSE(ParseEnum<Fruit>(""));
}

TEST(DateTime, TextRoundTripsAndNonsenseIsRefused) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59", "9999-12-31T23:59:59"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    for (const char* text :
         {"", "2025-02-29T00:00:00", "2025-01-01 00:00:00", "2025-01-01T24:00:00", "1/10/2026 12:00:00."}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ(DateTime(2026, 1, 10).DayOfWeek(), 6);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
}

TEST(Clock, AReplacedClockKeepsItsZoneAndMovesOnlyWhenTold) {
    Clock::ReplaceZone(TimeSpan::FromHours(-8));
    Clock::Replace({2026, 1, 10, 20});
    Clock::Advance(90);
    EXPECT_EQ(Clock::Now().ToString(), "2026-01-10T20:01:30");
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026-01-11T04:01:30");
}

TEST(Json, ReadsThroughTextAndWritesBackWhatItRead) {
    const std::string text = R"({"z":"12","a":[1.50,true,null],"flag":"FALSE","name":"say \"hi\"\n"})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(json["z"].AsInt(), 12);
    EXPECT_EQ(json["name"].AsInt(5), 0);
    EXPECT_EQ(json["missing"]["deeper"][3].AsInt(5), 5);
    EXPECT_FALSE(json["flag"].AsBool(true));
    EXPECT_EQ(Json(2.0f).Dump(), "2.0");
}

TEST(Json, RefusesBrokenAndBottomlessDocuments) {
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("[1] 2"), std::string(100000, '[')}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
}

TEST(Json, AFaultSaysWhereAndWhyAndQuotesNothingOfWhatWasRead) {
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"a": 1, "b": "hunter2)",
         "column 23: syntax error while parsing value - invalid string: missing closing quote"},
        {R"({"a": 1, "hunter2)",
         "column 18: syntax error while parsing object key - invalid string: missing closing quote; expected string "
         "literal"},
        {"[\"hun\x01ter2\"]",
         "column 6: syntax error while parsing value - invalid string: control character U+0001 (SOH) must be escaped "
         "to \\u0001"},
        {R"({"a" 1})",
         "column 6: syntax error while parsing object separator - unexpected number literal; expected ':'"},
    };
    for (const auto& [text, fault] : cases) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.what(), fmt::format("parse error at line 1, {}", fault));
        }
    }
}
