/*
 * Checks the stored preference types: checked texts, dates and arrays, single values and records
 * that load on demand or at once, lists with and without autosave, and token counters. Most tests
 * change Preferences behind an object's back to find out when it reads and writes.
 */
#include "foundation/helpers/GetRandomFromWeightedList.h"
#include "profile/Tokens.h"
#include "profile/prefs/Prefs.h"
#include "profile/prefs/QLPrefC.h"
#include "support/EngineTest.h"

namespace {

using PrefsTest = EngineTest;

// A minimal record for the templates, which convert it through FromJson and ToJson. Removing a
// list entry by value relies on the comparison.
struct Score {
    int points = 0;

    static Score FromJson(const Json& json) { return {json["points"].AsInt()}; }
    Json ToJson() const { return Json::Object({{"points", points}}); }
    bool operator==(const Score&) const = default;
};

TEST_F(PrefsTest, TextsDatesAndArrays) {
    // The second argument is the answer for an altered entry only, not for one that was never
    // written.
    EXPECT_EQ(Prefs::GetString("name", "tampered"), "");
    Prefs::SetString("name", "Zoë");
    Prefs::Save();
    Preferences::Open();
    EXPECT_EQ(Prefs::GetString("name"), "Zoë");
    EXPECT_EQ(Prefs::GetDateTimeSecure("name", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    Preferences::SetString("name", "edited");
    EXPECT_EQ(Prefs::GetString("name", "tampered"), "tampered");

    Prefs::SaveIntArray("list", std::array{4, -5});
    // The stored list ends with a comma, which must not load as a third number.
    EXPECT_EQ(Preferences::GetString("list"), "4,-5,");
    EXPECT_EQ(Prefs::LoadIntArray("list"), (std::vector{4, -5}));
}

TEST_F(PrefsTest, AValueSetBeforeTheFirstReadWins) {
    Preferences::SetInt("lives", 3);
    EXPECT_EQ(QLPrefInt("lives", 9).Value(), 3);
    QLPrefInt lives("lives", 9);
    // Nothing has been read through this object yet, so its late first load must not bring back
    // the stored 3.
    lives.SetValue(5);
    EXPECT_EQ(lives.Value(), 5);
    EXPECT_EQ(Preferences::GetInt("lives"), 5);

    Preferences::SetString("best", R"({"points":1})");
    QLPrefCClean<Score> best("best");
    best.SetValue(std::make_shared<Score>(2));
    EXPECT_EQ(best.Value()->points, 2);
    EXPECT_EQ(Preferences::GetString("best"), R"({"points":2})");
}

TEST_F(PrefsTest, RecordsLoadLateOrAtOnceAndSurviveGarbage) {
    Preferences::SetString("best", R"({"points":1})");
    QLPrefCDirty<Score> dirty("best", std::make_shared<Score>(7));
    QLPrefCClean<Score> clean("best", std::make_shared<Score>(7));
    // The dirty record was read when it was built and keeps 1. The clean one reads only now, fails
    // and uses its fallback 7; its second read must not parse again, hence the single logged
    // exception.
    Preferences::SetString("best", "{garbage");
    EXPECT_EQ(dirty.Value()->points, 1);
    EXPECT_EQ(clean.Value()->points, 7);
    EXPECT_EQ(clean.Value()->points, 7);
    EXPECT_EQ(CountLogged("caught exception"), 1);
}

TEST_F(PrefsTest, AListSavesItsChangesOnlyWithAutosave) {
    QLPrefListClean<Score> scores("scores", true);
    scores.Value()->AddRange({{1}, {2}, {3}});
    scores.Value()->Remove({2});
    EXPECT_EQ(Preferences::GetString("scores"), R"([{"points":1},{"points":3}])");

    QLPrefListDirty<Score> copy("scores", false);
    // Without autosave the removal stays in this object, and the store still holds two entries.
    copy.Value()->RemoveAt(1);
    EXPECT_EQ(QLPrefListClean<Score>("scores", false).Value()->size(), 2u);
}

TEST_F(PrefsTest, AFullTokenCounterEarnsItsAchievementAndIsNoLongerDrawn) {
    std::vector<std::string_view> earned;
    Tokens::AchievementEarned.Connect(this, [&](std::string_view name) { earned.push_back(name); });
    ReridToken rerid;
    SantaToken santa;
    const std::vector<TokenRewards> rewards{{&rerid, 1000}, {&santa, 1}};

    rerid.SetCurrentTokens(1);
    // At one token rerid can still be drawn, so both weights count: 1000 + 1.
    EXPECT_EQ(GetRandomFromWeightedList::GetTotalWeight(rewards), 1001);
    // Two tokens fill the counter. Rerid then drops out of the draw, and santa is chosen despite
    // its weight of 1.
    ReridToken::Instance->SetCurrentTokens(2);
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(rewards).token.Get(), &santa);
    santa.SetCurrentTokens(100);
    EXPECT_FALSE(santa.CanReceive());
    EXPECT_EQ(earned, std::vector<std::string_view>{"UnlockRerid"});
}

}  // namespace
