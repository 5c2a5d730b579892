#include "editor/documents/TrackDocuments.h"
#include "support/EngineTest.h"

namespace {

using TrackDocumentsTest = EngineTest;

constexpr const char* NoSegments = R"({"Segments":[]})";

std::string WithTile(std::string_view members) {
    return fmt::format(R"({{"Tiles":[{{"Name":"Good"}},{{"Name":"Odd",{}}}]}})", members);
}

TEST_F(TrackDocumentsTest, EmptyOnesAreJustTheirFrames) {
    const TrackTexts texts = TrackDocuments().Write();
    EXPECT_EQ(texts.tiles, R"({"Version":1,"Tiles":[]})");
    EXPECT_EQ(texts.segments, R"({"Version":1,"Level":"default","Segments":[]})");
}

TEST_F(TrackDocumentsTest, AFaultIsReportedWithItsPlace) {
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
            ADD_FAILURE() << "no fault in " << texts.tiles << texts.segments;
        } catch (const JsonError& error) {
            EXPECT_TRUE(Strings::Contains(error.what(), message)) << error.what();
        }
    }
}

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
        ASSERT_EQ(Complaints().size(), before + 1) << members;
        EXPECT_TRUE(Complaints().back().starts_with("Tile \"Odd\"") && Strings::Contains(Complaints().back(), loss))
            << Complaints().back();
    }

    TrackDocuments::Read(
        {R"({"Tiles":[]})",
         R"({"Segments":[{"Name":"S","theme":"City","location":"Park","TimeUntilNextAllowed":"5"}]})"});
    EXPECT_TRUE(WasLogged("Segment \"S\": saving will drop \"TimeUntilNextAllowed\""));
}

}  // namespace
