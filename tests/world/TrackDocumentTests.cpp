/*
 * Checks how the tile and segment documents are read, from single values up to a whole run on
 * them. A test adds its entries, launches and then looks at the loaded tiles, at the segment lists
 * of a world or at the log. A bad entry must be skipped with a message that names it, while
 * documents that cannot be used at all must keep the game on its menu. The last test swaps in the
 * editor's own track through the PlayTest fields.
 */
#include "RunTest.h"
#include "foundation/text/QLFile.h"
#include "menus/stack/NMenuManager.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "world/PlayTest.h"
#include "world/documents/QLTileLoader.h"
#include "world/documents/TrackDocument.h"
#include "world/environments/FernwayRunEnvironment.h"

namespace {

class TrackDocuments : public RunTest {
protected:
    static const QLTile& Tile(const std::string& name) { return *QLTileLoader::tileList()->at(name); }
    static FernwayRunEnvironment& Islands() { return FernwayRunEnvironment::Of(enCellTheme::Islands); }

    // The request to play must leave the main menu open and start no run.
    void ExpectRefusalToPlay() {
        NMenuManager::Manager->PlayGame();
        Play("expect track\nassert menu = MenuMain2\nassert gameState != Playing");
    }
};

TEST_F(TrackDocuments, ValuesAreReadFromTextsAndNumbersAlike) {
    LaunchRepeating(R"(
        "CoinLocations": ["1.5,0.6,-3,ignored"], "Portals": [{"type": "Aztec", "location": "0,0,7"}],
        "CoinCurveData": [{"Position": "0,1,2", "MinCoins": "3", "MaxCoins": 4, "FromCenter": "TRUE", "JumpType": "RAMP"}],
        "Powerups": [{"type": "Magnet", "chance": "12.5", "UseGlobalChance": false, "location": "1,x,3"}],
        "Obstacles": [{"type": "BUSLONG4", "locationNodes": ["0,0,1", "0,0,9"], "wrapMode": "PingPong", "speed": "2",
                       "rotationSpeed": "fast", "activationDistance": 30, "hitSound": "HIT_SIGN"}])");
    const QLTile& tile = Tile("Tile");
    // The first three parts make the point and a fourth is dropped. Fewer than three, as in "1,2",
    // are refused.
    EXPECT_EQ(tile.CoinLocations, std::vector{Vec3(1.5f, 0.6f, -3)});
    EXPECT_EQ(tile.Portals.at(0).type, PortalType::Island);
    const auto& arc = tile.CoinCurves.at(0);
    EXPECT_EQ(std::tuple(arc.MinCoins, arc.MaxCoins, arc.FromCenter), std::tuple(3, 4, true));
    const auto& slot = tile.Powerups.at(0);
    // A part that is no number counts as 0, so "1,x,3" gives (1, 0, 3). "12.5" shows that a number
    // may also be written as text.
    EXPECT_EQ(std::tuple(slot.Chance, slot.UseGlobalChance, slot.Position), std::tuple(12.5f, false, Vec3(1, 0, 3)));
    const auto& bus = tile.Obstacles.at(0);
    EXPECT_EQ(bus.NodeWrapMode, WrapMode::PingPong);
    EXPECT_EQ(bus.hitSoundToPlay, VKObstacleDefinition::HitSound::HIT_SIGN);
    // The unreadable rotationSpeed "fast" becomes 0, not the default of 1 that a missing key
    // takes.
    EXPECT_EQ(std::tuple(bus.MovementSpeed, bus.RotationSpeed, bus.MovementActivationDistance), std::tuple(2, 0, 30));
}

TEST_F(TrackDocuments, MissingKeysTakeTheirDefaults) {
    LaunchRepeating(R"("CoinCurveData": [{"JumpType": "STANDARD"}], "Powerups": [{"type": "Random"}],
                       "Obstacles": [{"type": "JUMP1", "locationNodes": ["0,0,0"], "wrapMode": ""}])");
    const QLTile& tile = Tile("Tile");
    EXPECT_EQ(std::pair(tile.CoinCurves.at(0).MinCoins, tile.CoinCurves.at(0).MaxCoins), std::pair(6, 10));
    EXPECT_EQ(std::pair(tile.Powerups.at(0).Chance, tile.Powerups.at(0).UseGlobalChance), std::pair(100.0f, true));
    // An empty wrapMode counts as a missing one.
    EXPECT_EQ(tile.Obstacles.at(0).NodeWrapMode, WrapMode::Once);
    EXPECT_EQ(tile.Obstacles.at(0).RotationSpeed, 1);
    EXPECT_EQ(tile.Obstacles.at(0).animationToPlay, VKObstacleDefinition::AnimationType::DEFAULT);
    // Here 0 stands for no upper limit: a segment without this key is still drawn at higher
    // speeds.
    EXPECT_EQ(Islands().InnerCitySegments.at(0)->MaxSpawnDistance, 0);
}

TEST_F(TrackDocuments, SegmentsAreFiledByThemeAndLocationAndShareTheirTiles) {
    AddSegment("QuickTutorial", "Tile,Tile");
    AddSegment("Anywhere", "Tile");
    AddSegment("FromTunnelToPark", "Tile");
    // The override turns the entries for all themes into City ones, hence four in City and none in
    // Islands. An "EditorDev" that is neither true nor false does not cost the segment its place.
    AddSegment("Park", "Tile", R"("theme": "City", "EditorDev": "perhaps")");
    LaunchRepeating();

    // The single segment is the one LaunchRepeating adds, so the "Anywhere" segment was not filed
    // here.
    EXPECT_EQ(Islands().InnerCitySegments.size(), 1u);
    EXPECT_TRUE(Islands().ParkSegments.empty());
    EXPECT_TRUE(Islands().FromTunnelTransitionSegments.empty());
    EXPECT_EQ(FernwayRunEnvironment::Of(enCellTheme::City).ParkSegments.size(), 4u);
    // The two pointers are equal: segments refer to one shared definition and hold no copies of a
    // tile.
    EXPECT_EQ(Islands().TutorialSegments3.at(0)->Definitions.at(1), Islands().InnerCitySegments[0]->Definitions.at(0));
}

TEST_F(TrackDocuments, ABadTileIsNamedWithItsFileAndKeyAndTheRestStillPlays) {
    const auto tooMany = [](std::string_view item) {
        // One more than the limit: with MostItems at 256 this writes 257 copies of the item.
        return fmt::format("{}", fmt::join(std::vector(TrackEntry::MostItems + 1, item), ","));
    };
    // Each pair holds the faulty fields and the part of the message that must follow the tile's
    // name. The index ties a pair to its tile, "Bad 0" and so on.
    const std::pair<std::string, const char*> faults[] = {
        {R"("Type": "runA")", R"("Type": "runA" is not a known name)"},
        {R"("CoinLocations": ["1,2"])", R"("CoinLocations": "1,2" is not a point)"},
        {R"("CoinLocations": 7)", R"("CoinLocations": an array is needed)"},
        {R"("CoinCurveData": [{"JumpType": "RAMP", "MinCoins": 2.5}])", R"("CoinCurveData": "MinCoins": "2.5")"},
        {R"("Powerups": [{"type": "Magnet", "UseGlobalChance": "yes"}])", R"("Powerups": "UseGlobalChance")"},
        {R"("Obstacles": [{"locationNodes": ["0,0,0"]}])", R"("Obstacles": "type": a name is needed)"},
        {R"("Obstacles": [3])", R"("Obstacles": an object is needed)"},
        {fmt::format(R"("CoinLocations": [{}])", tooMany(R"("0,0,0")")), R"("CoinLocations": more than 256 items)"},
    };
    for (size_t i = 0; i < std::size(faults); ++i) AddTile(fmt::format("Bad {}", i), faults[i].first);
    // Of two tiles with one name the first is kept, which the RunA check further down confirms.
    AddTile("Twice");
    AddTile("Twice", "", "RunB");
    // One unknown tile costs the whole segment, although "Twice" itself is good.
    AddSegment("InnerCity", "Twice,Bad 0");
    AddSegment("InnerCity", tooMany("Twice"));
    // An obstacle without nodes is dropped alone, and its tile stays in use.
    LaunchRepeating(R"("Obstacles": [{"type": "JUMP1"}])");

    for (size_t i = 0; i < std::size(faults); ++i) {
        EXPECT_TRUE(WasLogged(fmt::format(R"(ServerData_Tiles.json: skipped tile "Bad {}": {})", i, faults[i].second)))
            << i;
    }
    EXPECT_TRUE(WasLogged(R"(skipped tile "Twice": "Name")"));
    EXPECT_TRUE(WasLogged(
        R"(ServerData_Segments.json: skipped segment "Twice,Bad 0": "Tiles": there is no tile named "Bad 0")"));
    EXPECT_TRUE(WasLogged(R"(,Twice": "Tiles": more than 256 items)"));
    EXPECT_TRUE(WasLogged(R"(skipped a JUMP1 of tile "Tile": "locationNodes")"));
    // "Tile" and "Twice" are left. Both segments with "Twice" were refused, so the run has only
    // "Tile" to show.
    EXPECT_EQ(QLTileLoader::tileList()->size(), 2u);
    EXPECT_EQ(Tile("Twice").Type, enCellType::RunA);
    StartRun();
    Play("wait 10\nassert playerState = Running\nassert tile = Tile");
}

TEST_F(TrackDocuments, WithMalformedDocumentsTheGameSaysThatItHasNoTrack) {
    // The first text breaks off and is no JSON. The second is valid JSON, but an array where an
    // object is needed.
    UseTrack(R"({"Tiles": [{"Name": )", "[1, 2]");
    LaunchAsRegular();
    EXPECT_TRUE(WasLogged("ServerData_Tiles.json: cannot be used"));
    EXPECT_TRUE(WasLogged("ServerData_Segments.json: cannot be used"));
    ExpectRefusalToPlay();
}

TEST_F(TrackDocuments, WithMissingDocumentsTheGameSaysThatItHasNoTrack) {
    Resources::Redirect("JSON/LevelData", DataFolder() / "nowhere");
    // Launched directly, because LaunchTrack would supply documents of its own.
    LaunchAsRegular();
    EXPECT_TRUE(WasLogged("ServerData_Tiles.json: cannot be used: the file is missing"));
    ExpectRefusalToPlay();
}

TEST_F(TrackDocuments, APlayTestRunsTheEditorsTrackAndLeavesNothingBehind) {
    QLFile::WriteAllText(PlayTest::TilesPath, R"({"Tiles": [{"Name": "Draft", "Type": "RunA"}]})");
    QLFile::WriteAllText(PlayTest::SegmentsPath,
                         R"({"Segments": [{"theme": "Aztec", "location": "Park", "Tiles": ["Draft"]}]})");
    PlayTest::IsInTestingMode = true;
    PlayTest::testEnvironment = &FernwayRunEnvironment::Of(enCellTheme::Aztec);
    PlayTest::testSubTheme = enCellSubTheme::Park;
    int returns = 0;
    PlayTest::ReturnToEditor.Connect(this, [&] { ++returns; });
    // The regular track holds only "Tile", so meeting "Draft" in the run proves that the editor's
    // files are in use.
    LaunchRepeating();

    // The second round would show anything that the first had left behind.
    for (int test = 1; test <= 2; ++test) {
        StartRun();
        Play("until tile = Draft\nassert theme = Aztec\nassert subTheme = Park\nkey Equals");
        EXPECT_EQ(returns, test);
        EXPECT_NE(GameData::GameState, GameState::Playing);
        EXPECT_FALSE(GameData::PlayerCurrentCell);
        EXPECT_TRUE(GameData::TileSpawnList.empty());
        Scenes::Load("main");
        RunFrames(5);
        // Still one segment: loading the scene again must not file the editor's segment a second
        // time.
        EXPECT_EQ(PlayTest::testEnvironment->ParkSegments.size(), 1u);
    }
}

}  // namespace
