/*
 * Checks how the track documents are read: which faults throw and how they name the place, how
 * long a list may be, and which losses are only warned about. The cases are tables of small JSON
 * texts, wrapped by helpers in an otherwise valid document. Faults arrive as a JsonError, warnings
 * through the log.
 */
#include "editor/documents/TrackDocuments.h"
#include "editor/settings/TSSettings.h"
#include "support/EngineTest.h"
#include "world/documents/TrackDocument.h"

namespace {

using TrackDocumentsTest = EngineTest;

constexpr const char* NoSegments = R"({"Segments":[]})";

// Doubled braces are literal ones to fmt; the single pair takes the members. The sound tile in
// front shows that a message names the entry at fault and not just the first.
std::string WithTile(std::string_view members) {
    return fmt::format(R"({{"Tiles":[{{"Name":"Good"}},{{"Name":"Odd",{}}}]}})", members);
}

TEST_F(TrackDocumentsTest, EmptyOnesAreJustTheirFrames) {
    const TrackTexts texts = TrackDocuments().Write();
    EXPECT_EQ(texts.tiles, R"({"Version":1,"Tiles":[]})");
    EXPECT_EQ(texts.segments, R"({"Version":1,"Level":"default","Segments":[]})");
}

TEST_F(TrackDocumentsTest, AFaultIsReportedWithItsPlace) {
    // The fifth case hands over a segments document as the tiles, so the "Tiles" list is missing;
    // the last one breaks off in the middle of a key.
    const std::pair<TrackTexts, std::string_view> cases[] = {
        {{WithTile(R"("Obstacles":[{"type":"SOFA"}])"), NoSegments}, "\"Odd\" in the tiles document: \"SOFA\""},
        {{WithTile(R"("Portals":[{}])"), NoSegments}, "\"Odd\" in the tiles document"},
        {{WithTile(R"("CoinSetData":[{"Position":"1,2"}])"), NoSegments}, "\"Odd\" in the tiles document"},
        {{WithTile(R"("Powerups":"none")"), NoSegments}, "\"Odd\" in the tiles document"},
        {{NoSegments, NoSegments}, "the tiles document: it has no list"},
        {{R"({"Tiles":[]})", R"({"Segments":[7]})"}, "the segments document: 7"},
        {{R"({"Tiles":[]})", R"({"Segm)"}, "the segments document"},
    };
    for (const auto& [texts, message] : cases) {
        try {
            TrackDocuments::Read(texts);
            // Reached only when the read did not throw; the failure is noted and the other cases
            // still run.
            ADD_FAILURE() << "no fault in " << texts.tiles << texts.segments;
        } catch (const JsonError& error) {
            EXPECT_TRUE(Strings::Contains(error.what(), message)) << error.what();
        }
    }
}

std::string Copies(std::string_view item, size_t count) {
    // Copies("\"A\"", 3) gives ["A","A","A"], and a count of 0 gives an empty list.
    return fmt::format("[{}]", fmt::join(std::vector<std::string_view>(count, item), ","));
}

/// A tile whose coin set lays out this many coins.
std::string CoinSet(size_t coins) {
    // The offset is what a set has beyond the usual number: at 4 per set, 256 coins need 252. The
    // cast comes before the subtraction so that fewer coins than usual give a negative offset and
    // do not wrap round.
    return fmt::format(R"([{{"Position":"0,0,0","CoinNumOffset":"{}"}}])",
                       static_cast<int>(coins) - TSSettings::CoinNumberPerSpawn);
}

// Tries each list at its limit and at one more, so a limit that moves by one in either direction
// fails.
TEST_F(TrackDocumentsTest, AListLongerThanTheGameTakesIsAFaultAndOneAsLongIsNot) {
    const auto odd = [](const std::string& members) { return TrackTexts{WithTile(members), NoSegments}; };
    const auto obstacles = [&](size_t n) {
        return odd(fmt::format(R"("Obstacles":{})", Copies(R"({"type":"JUMP1","rotationSpeed":1})", n)));
    };
    const auto coins = [&](size_t n) { return odd(fmt::format(R"("CoinSetData":{})", CoinSet(n))); };
    // Coins of an obstacle are counted apart from those of the tile, and the message says which
    // list it was.
    const auto obstacleCoins = [&](size_t n) {
        return odd(fmt::format(R"("Obstacles":[{{"type":"JUMP1","rotationSpeed":1,"CoinSetData":{}}}])", CoinSet(n)));
    };
    // One tile used many times: the limit is on the uses in a segment, not on different tiles.
    const auto segment = [](size_t uses) {
        return TrackTexts{R"({"Tiles":[{"Name":"A"}]})",
                          fmt::format(R"({{"Segments":[{{"Name":"S","Tiles":{}}}]}})", Copies(R"("A")", uses))};
    };
    const auto tiles = [](size_t count) {
        std::vector<std::string> entries;
        entries.reserve(count);
        // The index serves as the name, so that no two entries share one and the count alone can
        // be at fault.
        for (size_t i = 0; i < count; ++i) entries.push_back(fmt::format(R"({{"Name":"{}"}})", i));
        return TrackTexts{fmt::format(R"({{"Tiles":[{}]}})", fmt::join(entries, ",")), NoSegments};
    };
    constexpr size_t Most = TrackEntry::MostItems;
    // The messages spell out the limit plus one: 257 follows from 256 items, 4097 from 4096
    // entries.
    const struct {
        size_t most;
        std::function<TrackTexts(size_t)> texts;
        std::string_view message;
    } cases[] = {
        {Most, obstacles, R"("Odd" in the tiles document: "Obstacles" has 257 items, and the game skips a tile)"},
        {Most, coins, R"("Odd" in the tiles document: "CoinLocations" has 257 items)"},
        {Most, obstacleCoins, R"("Odd" in the tiles document: an obstacle's "CoinLocations" has 257 items)"},
        {Most, segment, R"("S" in the segments document: "Tiles" has 257 items, and the game skips a segment)"},
        {TrackDocument::MostEntries, tiles, "the tiles document: it has 4097 entries, and the game reads no more"},
    };
    for (const auto& [most, texts, message] : cases) {
        EXPECT_NO_THROW(TrackDocuments::Read(texts(most))) << message;
        try {
            TrackDocuments::Read(texts(most + 1));
            ADD_FAILURE() << "no fault for " << message;
        } catch (const JsonError& error) {
            EXPECT_TRUE(Strings::Contains(error.what(), message)) << error.what();
        }
    }
}

// Reading is enough to raise these warnings; nothing has to be saved. None of them is a fault, so
// the read does not throw.
TEST_F(TrackDocumentsTest, WhatSavingWouldDropIsNamedInAWarning) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("CoinLocations":["0,0,1"])", "CoinLocations"},
        {R"("Obstacles":[{"type":"JUMP1","rotationSpeed":1,"CoinLocations":["0,0,1"]}])", "CoinLocations"},
        {R"("Obstacles":[{"type":"JUMP1","rotationSpeed":1,"wrapMode":"Loop"}])", "wrapMode"},
        {R"("Obstacles":[{"type":"JUMP1","rotationSpeed":1,"locationNodes":["0,0,0","0,0,1","0,0,2"]}])",
         "locationNodes"},
        {R"("Powerups":[{"type":"Magnet","location":"0,0,0"}])", "chance"},
    };
    for (const auto& [members, loss] : cases) {
        const size_t before = Complaints().size();
        TrackDocuments::Read({WithTile(members), NoSegments});
        // Exactly one more complaint per case: a second one for the same loss would fail too. It
        // also makes sure that there is a last complaint to look at below.
        ASSERT_EQ(Complaints().size(), before + 1) << members;
        EXPECT_TRUE(Complaints().back().starts_with("Tile \"Odd\"") && Strings::Contains(Complaints().back(), loss))
            << Complaints().back();
    }

    // Segments have their own warning, checked here with its full wording up to the dropped
    // member.
    TrackDocuments::Read(
        {R"({"Tiles":[]})",
         R"({"Segments":[{"Name":"S","theme":"City","location":"Park","TimeUntilNextAllowed":"5"}]})"});
    EXPECT_TRUE(WasLogged("Segment \"S\": saving will drop \"TimeUntilNextAllowed\""));
}

}  // namespace
