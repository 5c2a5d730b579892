/*
 * Checks the editor's records for tiles, segments, obstacles, coin runs and pickups without
 * opening the editor. Records are made new or read from JSON, changed through their setters, and
 * then judged by the text they write, the coin positions they work out and the notices they send.
 * For the notices, watcher types stand in for views: they subscribe to a record, turn each call
 * into a short string, and hand over the strings in order, so a test can compare the whole
 * sequence.
 */
#include <gtest/gtest.h>

#include "editor/records/SegmentEntry.h"
#include "editor/records/TSTileData.h"
#include "editor/settings/TSSettings.h"
#include "profile/GameConstants.h"
#include "world/documents/TrackDocument.h"

namespace {

// Builds a record alone, with no tile around it, so a test need only give the keys it is about.
template <class Record>
Record Read(std::string_view text) {
    return Record(Json::Parse(text));
}

/// Stands for a view: writes down what its record tells it.
struct Watcher {
    std::vector<std::string> told;
    bool hasCoinMeshes = true;

    // The expected strings rest on how fmt writes values: a float of 2 becomes "2", -1.5 becomes
    // "-1.5" and a bool becomes "true" or "false".
    void Note(std::string_view what, const auto& value) { told.push_back(fmt::format("{} {}", what, value)); }
    /// What it was told since it was last asked.
    std::vector<std::string> Take() { return std::exchange(told, {}); }
};

// Holds the notices that coin sets and arcs have in common. Observer is the record's own observer
// interface, so one body overrides the calls of either.
template <class Observer>
struct CoinRunWatcher : Watcher, Observer {
    // The record asks this before it rebuilds: a view that answers false is sent no remove and no
    // add, but still gets the other notices.
    bool HasCoinMeshes() const override { return hasCoinMeshes; }
    void _RemoveFromScene() override { told.emplace_back("remove"); }
    void _AddToScene(SceneObject* parentObject, Vec3 position) override {
        // A null parent is noted as plain "add", so an expected "add 2" also states that no parent
        // was passed.
        Note(parentObject ? "add under" : "add", position.z);
    }
    void OnCoinSetDataPositionChanged(Vec3 position) override { Note("position", position.z); }
};

struct CoinSetWatcher : CoinRunWatcher<TSCoinSetData::Observer> {
    void OnCoinSetDataCurveChanged(bool curved) override { Note("curved", curved); }
    void OnCoinSetDataLaneOffsetChanged(float offset) override { Note("x", offset); }
    void OnCoinSetDataYOffsetChanged(float offset) override { Note("y", offset); }
    void OnCoinSetDataZOffsetChanged(float offset) override { Note("z", offset); }
    void OnCoinSetDataCoinNumOffsetChanged(int offset) override { Note("coins", offset); }
};

struct CoinCurveWatcher : CoinRunWatcher<TSCoinCurveData::Observer> {
    void OnJumpTypeChanged(TSCoinCurveData::Jump jumpType) override { Note("jump", EnumName(jumpType)); }
    void OnFromCenterChanged(bool fromCenter) override { Note("centred", fromCenter); }
};

// Notes a single axis of each vector, z for positions and y for rotations. A test has to change
// that axis to see a difference in the string.
struct ObstacleWatcher : Watcher, TSObstacleData::Observer {
    void OnTypeChanged(VKObstacleType type) override { Note("type", EnumName(type)); }
    void OnScaleChanged(float scale) override { Note("scale", scale); }
    void OnSpeedChanged(float speed) override { Note("speed", speed); }
    void OnRotationSpeedChanged(float speed) override { Note("rotation speed", speed); }
    void OnActivationDistanceChanged(float distance) override { Note("activation", distance); }
    void OnRotationActivationDistanceChanged(float distance) override { Note("rotation activation", distance); }
    void OnPositionsChanged(Vec3 start, Vec3 end) override { Note("positions", fmt::format("{} {}", start.z, end.z)); }
    void OnRotationsChanged(Vec3 start, Vec3 end) override { Note("rotations", fmt::format("{} {}", start.y, end.y)); }
    void OnAnimationOverrideChanged(TSObstacleData::Animation value) override { Note("animation", EnumName(value)); }
    void OnHitSoundChanged(TSObstacleData::Hit value) override { Note("hit", EnumName(value)); }
    void OnIdleSoundChanged(TSObstacleData::Idle value) override { Note("idle", EnumName(value)); }
    void OnCoinSetCreated(std::shared_ptr<TSCoinSetData>) override { told.emplace_back("coin set created"); }
    void OnCoinSetRemoved(std::shared_ptr<TSCoinSetData>) override { told.emplace_back("coin set removed"); }
};

// Serves both powerups and portals. The type of the first notice is taken from what the record's
// PowType returns, so the override fits either enum. Positions are noted by x.
template <class Record>
struct PickupWatcher : Watcher, Record::Observer {
    void OnTypeChanged(decltype(std::declval<Record>().PowType()) type) override { Note("type", EnumName(type)); }
    void OnSpawnChanceChanged(float chance) override { Note("chance", chance); }
    void OnPositionChanged(Vec3 position) override { Note("position", position.x); }
    void OnUseGlobalSpawnChanged(bool useGlobalChance) override { Note("global", useGlobalChance); }
};

using Told = std::vector<std::string>;

TEST(Records, NewOnesWriteTheirExactForm) {
    TSTileData tile;
    tile.Name = "A";
    tile.CreateNewCoin();
    tile.CreateNewPortal();
    tile.CreateNewPowerup();
    tile.CreateNewObstacle();
    tile.CreateNewCoinSet();
    tile.CreateNewCoinCurve();

    // Compares the exact text, so a change to the order of keys, the quoting or the decimals fails
    // here. Chances and flags are quoted, while scale and speed are bare numbers. The order of
    // creation above does not matter to the output: portals come first although the coin was made
    // before them. The four coin locations share out a length of 8 in three steps of 8/3: 0.00,
    // 2.67, 5.33 and 8.00.
    EXPECT_EQ(
        tile.ConstructJSONString(),
        "\n"
        R"({"Name":"A","Type":"StartTile",)"
        R"("Portals":[{"type":"Island","chance":"0","location":"0.00,0.00,0.00","UseGlobalChance":"False"}],)"
        R"("Powerups":[{"type":"CoinMultiplier","chance":"0","location":"0.00,0.00,0.00","UseGlobalChance":"False"}],)"
        R"("Obstacles":[{"type":"AVOID1","locationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],)"
        R"("rotationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],"CoinLocations":[],"CoinSetData":[],"scale":1,)"
        R"("activationDistance":0,"rotationActivationDistance":0,"wrapMode":"","speed":1,"rotationSpeed":1,)"
        R"("animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"}],)"
        R"("CoinLocations":["0.00,0.60,0.00","0.00,0.60,2.67","0.00,0.60,5.33","0.00,0.60,8.00"],)"
        R"("CoinSetData":[{"Position":"0.00,0.60,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00",)"
        R"("ZOffset":"0.00","CoinNumOffset":"0"}],)"
        R"("CoinCurveData":[{"Position":"0.00,0.60,0.00","CurrentSpeed":"0.375","MinCoins":"6","MaxCoins":"12",)"
        R"("JumpType":"STANDARD","FromCenter":"False"}],"CameraEffect":""})");
    // The tile list keeps its order and its repeats, as a segment may use the same tile more than
    // once.
    EXPECT_EQ((SegmentEntry{.values = {.name = "S"}, .tiles = {"A", "B", "A"}}.Write()),
              "\n"
              R"({"Name":"S","ShouldTest":"False","EditorDev":"False","MaxPolyCount":0,"location":"Anywhere",)"
              R"("theme":"Islands","Tiles":["A","B","A"],"MinSpawnDistance":"0","MaxSpawnDistance":"0",)"
              R"("TimeUntilNextAllowed":"0"})");
}

TEST(Records, OddNamesAndEmptyCoinSetsStillGiveValidJson) {
    const std::string name = "say \"hi\" \\ \n";
    // A set has four coins by default, so offsets of -4 and -9 leave none and only the middle set
    // yields any: 0 + 4 + 0 = 4. Empty sets at both ends would show up a separator written for a
    // set without coins.
    constexpr std::string_view Sets = R"([{"CoinNumOffset":"-4"},{},{"CoinNumOffset":"-9"}])";
    const auto tile = TSTileData::CreateFromJSONNode(
        Json::Parse(fmt::format(R"({{"CoinSetData":{0},"Obstacles":[{{"type":"JUMP1","CoinSetData":{0}}}]}})", Sets)));
    // The name is set after parsing, so its quote, backslash and line break reach the writer raw,
    // and escaping them is the writer's work alone.
    tile->Name = name;

    // Parsing the written text again is the real check of its form; the counts then show that the
    // tile and its obstacle each list the four coins.
    const Json written = Json::Parse(tile->ConstructJSONString());
    EXPECT_EQ(written["Name"].AsText(), name);
    EXPECT_EQ(written["CoinLocations"].Size(), 4u);
    EXPECT_EQ(written["Obstacles"].Items().at(0)["CoinLocations"].Size(), 4u);

    const SegmentEntry segment =
        SegmentEntry::Read(Json::Parse(SegmentEntry{.values = {.name = name}, .tiles = {name}}.Write()));
    EXPECT_EQ(segment.values.name, name);
    EXPECT_EQ(segment.tiles, std::vector{name});
}

TEST(Records, ADuplicateStartsWithRotationSpeedOneAndWithoutTheGlobalChance) {
    const auto tile = TSTileData::CreateFromJSONNode(Json::Parse(R"({
        "Obstacles":[{"type":"JUMP2","rotationSpeed":3,"speed":2,"locationNodes":["1,2,3","4,5,6"],"CoinSetData":[{}]}],
        "Powerups":[{"type":"Magnet","chance":"15","location":"1,0,2"}],
        "Portals":[{"type":"Aztec","location":"1,0,2"}]})"));
    // Reading alone must not mark a tile as changed, or each load would look like unsaved work.
    // Duplicating does mark it.
    EXPECT_FALSE(tile->IsDirty);
    tile->DuplicateObstacle(*tile->Obstacles[0]);
    tile->DuplicatePowerup(*tile->Powerups[0]);
    tile->DuplicatePortal(*tile->Portals[0]);

    EXPECT_TRUE(tile->IsDirty);
    // The source turns at 3 and moves at 2. The copy keeps the speed and both nodes, but its
    // rotation speed goes back to 1 and its coin sets are left out.
    EXPECT_EQ(tile->Obstacles[1]->RotationSpeed(), 1);
    EXPECT_EQ(tile->Obstacles[1]->Speed(), 2);
    EXPECT_EQ(tile->Obstacles[1]->EndPosition(), Vec3(4, 5, 6));
    EXPECT_TRUE(tile->Obstacles[1]->CoinSetData.empty());
    EXPECT_EQ(tile->Powerups[1]->ConstructJSONString(),
              R"({"type":"Magnet","chance":"15","location":"1.00,0.00,2.00","UseGlobalChance":"False"})");
    EXPECT_EQ(tile->Portals[1]->ConstructJSONString(),
              R"({"type":"Aztec","chance":"0","location":"1.00,0.00,2.00","UseGlobalChance":"False"})");
    // The text above has no "UseGlobalChance" key, and the originals read that as true. Their
    // copies write "False", so a copy goes by its own chance.
    EXPECT_TRUE(tile->Powerups[0]->UseGlobalChance() && tile->Portals[0]->UseGlobalChance());
}

TEST(Records, MissingAndUnknownValuesTakeTheirDefaults) {
    // A type may be a number in quotes: "11" reads as JUMP1. A lone location node serves as both
    // start and end, hence the end at 1,2,3.
    const auto obstacle = Read<TSObstacleData>(R"({"type":"11","hitSound":"HIT_BUS","locationNodes":["1,2,3"]})");
    EXPECT_EQ(obstacle.ObsType(), VKObstacleType::JUMP1);
    EXPECT_EQ(obstacle.HitSound(), TSObstacleData::Hit::DEFAULT);
    // A missing key does not give what a new record has: here the animation is DEFAULT and the
    // speed 0, where a new obstacle writes HIT_LARGE and 1.
    EXPECT_EQ(obstacle.AnimationOverride(), TSObstacleData::Animation::DEFAULT);
    EXPECT_EQ(obstacle.Speed(), 0);
    EXPECT_EQ(obstacle.EndPosition(), Vec3(1, 2, 3));
    // A number outside the enum falls back as an unknown name does. Names must also match in case,
    // so "spring" is not SPRING.
    EXPECT_EQ(Read<TSPowerupData>(R"({"type":"-7","location":"0,0,0"})").PowType(), PowerUpType::CoinMultiplier);
    EXPECT_EQ(Read<TSCoinCurveData>(R"({"JumpType":"spring"})").JumpType(), TSCoinCurveData::Jump::STANDARD);

    const SegmentValues segment =
        SegmentEntry::Read(
            Json::Parse(
                R"({"theme":"Moon","location":"Park","EditorDev":"True","ShouldTest":"True","MaxSpawnDistance":"0.45"})"))
            .values;
    // Beside the unknown theme "Moon", even the known location "Park" comes out as Anywhere.
    // "EditorDev" is not taken from the text, while "ShouldTest" is.
    EXPECT_EQ(segment.location, SegmentSpawnLoc::Anywhere);
    EXPECT_FALSE(segment.isEditorDevVersion);
    EXPECT_TRUE(segment.shouldTest);
    EXPECT_EQ(segment.maxSpawn, 0.45f);
}

TEST(CoinSets, AnObstacleTakesNoMoreCoinsThanTheGameReads) {
    // A set that leaves room for one new set.
    const int offset = static_cast<int>(TrackEntry::MostItems) - 2 * TSSettings::CoinNumberPerSpawn;
    // With n coins per spawn, this set holds n + MostItems - 2n, which is MostItems - n.
    auto obstacle =
        Read<TSObstacleData>(fmt::format(R"({{"type":"JUMP1","CoinSetData":[{{"CoinNumOffset":"{}"}}]}})", offset));
    obstacle.CreateNewCoinSet();
    obstacle.CreateNewCoinSet();
    // The first new set brings n coins and reaches the limit exactly. The second finds no room and
    // is not added, so there are two sets and not three.
    ASSERT_EQ(obstacle.CoinSetData.size(), 2u);
    EXPECT_EQ(CoinsOf(obstacle.CoinSetData), TrackEntry::MostItems);
}

TEST(CoinSets, FollowTheirOffsetsAndTheGlobalSettings) {
    // An offset of -1 leaves three of the four coins, so index 1 is half way along. A cubic curve
    // weighs its four points there by 1/8, 3/8, 3/8 and 1/8, and the first point is 0.
    auto set = Read<TSCoinSetData>(R"({"Curved":"True","YOffset":"1","CoinNumOffset":"-1"})");
    // Half way: 3/8 of 0.33 + 0.8, 3/8 of 0.66 + 1.8, and 1/8 of 1.
    EXPECT_NEAR(set.CoinPositions().at(1).y, 1.47125f, 1e-4f);

    // 4 - 3 leaves one coin. It has no next coin to be spaced from, and must stand at the start
    // whatever the curve and offsets say.
    set.SetCoinNumOffset(-3);
    EXPECT_EQ(set.CoinPositions(), std::vector{Vec3(0)});
    // 4 - 4 would leave no coin, and the setter answers by putting the offset back to 0. An offset
    // of -4 read from a document is treated differently and gives an empty set.
    set.SetCoinNumOffset(-4);
    EXPECT_EQ(set.CoinNumOffset(), 0);

    TSSettings::CoinNumberPerSpawn = 2;
    TSSettings::CoinLength = 20;
    // The settings are plain shared values, and this event is what tells existing sets to work out
    // their coins again. Two coins over a length of 20 stand at its two ends, the second raised by
    // the Y offset of 1.
    TSSettings::OnCoinSettingsChanged.Raise();
    EXPECT_EQ(set.CoinPositions(), (std::vector{Vec3(0), Vec3(0, 1, 20)}));

    // Adding the coins per spawn to this offset would overflow an int, so the count has to be held
    // to MostCoins without forming that sum.
    set.SetCoinNumOffset(INT32_MAX);
    EXPECT_EQ(std::ssize(set.CoinPositions()), CoinRunData::MostCoins);
}

TEST(CoinCurves, PreviewTheJumpAtTheirSpeed) {
    TSCoinCurveData arc;
    arc.SetFromCenter(true);
    // A new arc starts with its minimum of 6 coins. Taken from the centre, its ends lie equally
    // far on both sides of its position: 9.375 from end to end gives -4.6875 and 4.6875.
    ASSERT_EQ(arc.CoinPositions().size(), 6u);
    EXPECT_FLOAT_EQ(arc.CoinPositions().front().z, -4.6875f);
    EXPECT_FLOAT_EQ(arc.CoinPositions().back().z, 4.6875f);

    arc.SetCurrentSpeed(GameConstants::MaxSpeed);
    arc.SetJumpType(TSCoinCurveData::Jump::SPRING);
    // At top speed the count reaches the maximum of 12, and with the spring jump the far end moves
    // out from 4.6875 to 18.75.
    ASSERT_EQ(arc.CoinPositions().size(), 12u);
    EXPECT_FLOAT_EQ(arc.CoinPositions().back().z, 18.75f);

    // The minimum now lies far above the maximum, and their difference does not fit an int. The
    // arc must settle on no coins instead of trying to make two thousand million.
    arc.SetMinCoins(INT32_MAX);
    arc.SetMaxCoins(INT32_MIN);
    EXPECT_TRUE(arc.CoinPositions().empty());
}

TEST(Notices, ACoinSetTellsEachChangeAndRebuildsWhenItsCountMayChange) {
    TSCoinSetData set;
    CoinSetWatcher shown, hidden;
    hidden.hasCoinMeshes = false;
    set.SubscribedEditorCoinSets.Add(&shown);
    set.SubscribedEditorCoinSets.Add(&hidden);

    // Pairs an action with the notices it must cause. The cases share one set and depend on their
    // order: the z of 2 from the first returns in each later "add 2". A new count is told as a
    // rebuild and a position, never as "coins", which comes only from the direct call. An offset
    // of -99 would leave no coin, so it becomes 0, and setting 0 after it changes nothing.
    const std::vector<std::pair<std::function<void()>, Told>> cases{
        {[&] {
             set.SetPosition({0, 0.6f, 2});
         },
         {"position 2"}},
        {[&] {
             // As a float this is not equal to 2, so the silence shows that positions are compared
             // with a tolerance.
             set.SetPosition({0, 0.6f, 2.000001f});
         },
         {}},
        {[&] { set.SetCurved(true); }, {"curved true"}},
        {[&] { set.SetXOffset(1); }, {"x 1"}},
        {[&] { set.SetYOffset(-1.5f); }, {"y -1.5"}},
        {[&] { set.SetZOffset(3); }, {"z 3"}},
        {[&] { set.SetZOffset(3); }, {}},
        {[&] { set.SetCoinNumOffset(2); }, {"remove", "add 2", "position 2"}},
        {[&] { set.SetCoinNumOffset(-99); }, {"remove", "add 2", "position 2"}},
        {[&] { set.SetCoinNumOffset(0); }, {}},
        {[&] { set.OnCoinNumOffsetChanged(); }, {"coins 0"}},
        {[&] { TSSettings::OnCoinSettingsChanged.Raise(); }, {"remove", "add 2", "position 2"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].first();
        EXPECT_EQ(shown.Take(), cases[i].second) << "case " << i;
        // The view without meshes must get the same notices in the same order, less the rebuild,
        // so its list is derived from the other one.
        Told notices = cases[i].second;
        std::erase_if(notices, [](const std::string& told) { return told == "remove" || told.starts_with("add"); });
        EXPECT_EQ(hidden.Take(), notices) << "case " << i << ", a view without meshes";
    }
    // The watchers were declared after the set and are destroyed before it. They leave its list
    // first, so it never holds a pointer to a dead view.
    set.SubscribedEditorCoinSets.Remove(&hidden);
    set.SubscribedEditorCoinSets.Remove(&shown);
}

TEST(Notices, AnArcRebuildsItsViewsBeforeItTellsThem) {
    TSCoinCurveData arc;
    CoinCurveWatcher view;
    arc.SubscribedEditorCoinSets.Add(&view);
    // Runs Init on an arc that is already made, with the values it has. The first case below
    // expects no extra strings, so this must tell the view nothing.
    arc.Init(arc.Position(), arc.CurrentSpeed(), 6, 12, TSCoinCurveData::Jump::STANDARD, false);

    // A view must have its new meshes before it hears of the change, hence remove and add ahead of
    // the notice. Speed and coin counts have no notice of their own and are answered with the
    // position. Calling OnJumpTypeChanged directly tells the value without a rebuild.
    const std::vector<std::pair<std::function<void()>, Told>> cases{
        {[&] { arc.SetJumpType(TSCoinCurveData::Jump::SPRING); }, {"remove", "add 0", "jump SPRING"}},
        {[&] { arc.SetJumpType(TSCoinCurveData::Jump::SPRING); }, {}},
        {[&] { arc.SetFromCenter(true); }, {"remove", "add 0", "centred true"}},
        {[&] { arc.SetCurrentSpeed(0.5f); }, {"remove", "add 0", "position 0"}},
        {[&] { arc.SetMaxCoins(20); }, {"remove", "add 0", "position 0"}},
        {[&] {
             arc.SetPosition({0, 0, 5});
         },
         {"remove", "add 5", "position 5"}},
        // Made twice, it still answers once.
        {[&] { TSSettings::OnCoinSettingsChanged.Raise(); }, {"remove", "add 5", "position 5"}},
        {[&] { arc.OnJumpTypeChanged(); }, {"jump SPRING"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].first();
        EXPECT_EQ(view.Take(), cases[i].second) << "case " << i;
    }
    arc.SubscribedEditorCoinSets.Remove(&view);
}

TEST(Notices, ObstaclesAndPickupsTellTheValuesTheyHold) {
    TSObstacleData obstacle;
    ObstacleWatcher obstacleView;
    obstacle.SubscribedObstacles.Add(&obstacleView);
    obstacle.SetSpeed(2);
    // Setting the value already held is silent, so "speed 2" is expected once.
    obstacle.SetSpeed(2);
    obstacle.SetEndPosition({0, 0, 4});
    obstacle.SetStartRotation({0, 90, 0});
    obstacle.SetObsType(VKObstacleType::JUMP2);
    obstacle.CreateNewCoinSet();
    // These direct calls change nothing and repeat the value held, which lets a view be told its
    // first values. Moving one end, as above, tells both: "positions 0 4".
    obstacle.OnHitSoundChanged();
    obstacle.OnRotationActivationDistanceChanged();
    EXPECT_EQ(obstacleView.Take(), (Told{"speed 2", "positions 0 4", "rotations 90 0", "type JUMP2", "coin set created",
                                         "hit DEFAULT", "rotation activation 0"}));
    // A copy starts without subscribers; otherwise changes to the copy would be told to the views
    // of the original.
    EXPECT_EQ(TSObstacleData(obstacle).SubscribedObstacles.Count(), 0u);

    TSPowerupData powerup;
    PickupWatcher<TSPowerupData> powerupView;
    powerup.SubscribedPowerups.Add(&powerupView);
    powerup.SetPowType(PowerUpType::Magnet);
    powerup.SetSpawnChance(12.5f);
    powerup.SetUseGlobalChance(true);
    powerup.SetPosition({1.5f, 0, 0});
    // The type has not changed since it was set, so the second "type Magnet" comes from this call
    // alone.
    powerup.OnTypeChanged();
    EXPECT_EQ(powerupView.Take(), (Told{"type Magnet", "chance 12.5", "global true", "position 1.5", "type Magnet"}));

    TSPortalData portal;
    PickupWatcher<TSPortalData> portalView;
    portal.SubscribedPortals.Add(&portalView);
    portal.SetPowType(PortalType::Aztec);
    portal.OnSpawnChanceChanged();
    EXPECT_EQ(portalView.Take(), (Told{"type Aztec", "chance 0"}));
    EXPECT_EQ(TSPortalData(portal).SubscribedPortals.Count(), 0u);
}

}  // namespace
