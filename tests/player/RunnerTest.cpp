/*
 * Gives runner tests a real run on a bare track and the means to build a course on it. SetUp puts
 * the track in place, launches the game and waits out the opening cutscene. Lay then fills the
 * cell after the runner's and records its centre, from which Place and the z values of RunTo and
 * PeakUntil are measured. A course must therefore be laid before any of these is used.
 */
#include "player/RunnerTest.h"

#include "foundation/scene/PoolingManager.h"
#include "menus/stack/IMenu.h"
#include "menus/stack/NMenuManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/net/Analytics.h"
#include "platform/storage/Files.h"
#include "player/input/InputManager.h"
#include "player/props/HelmetController.h"
#include "profile/GameConstants.h"
#include "world/documents/QLTile.h"
#include "world/pickups/PowerUpObject.h"

namespace {

// Covers both themes with all three locations, six segments in all. Their tiles are named "Open",
// which must match the tile defined in LaunchOnOpenTrack.
std::string OpenSegments() {
    Json segments = Json::Array();
    for (const char* theme : {"Islands", "Arctic"}) {
        for (const char* location : {"InnerCity", "FromInnerCity", "QuickTutorial"}) {
            segments.Append(Json::Object({{"Name", location},
                                          {"theme", theme},
                                          {"location", location},
                                          {"Tiles", Json::Array({"Open", "Open"})}}));
        }
    }
    return Json::Object({{"Segments", segments}}).Dump();
}

}  // namespace

void RunnerTest::SetUp() {
    Play("give regular");
    LaunchOnOpenTrack();
    StartRun();
}

void RunnerTest::LaunchOnOpenTrack() {
    UseTrack(R"({"Tiles": [{"Name": "Open", "Type": "RunA"}]})", OpenSegments());
    Launch();
}

void RunnerTest::StartRun() {
    NMenuManager::Manager->PlayGame();
    // A failed ASSERT leaves only this function, so the caller carries on.
    ASSERT_TRUE(RunUntil([] { return !GameData::InCutscene; }));
}

void RunnerTest::GoHome() {
    NMenuManager::Manager->DisplayPauseMenu();
    Play("wait 0.5\ntap HomeButton\nwait 0.1");
}

void RunnerTest::Restart() {
    GoHome();
    // Many quick deaths in a row would slow the game down.
    Runner().timesDiedEarly = 0;
    StartRun();
}

void RunnerTest::RunAtTopSpeed() {
    // Moves the run's clock on and sets no speed directly.
    Runner().timeRunning = GameConstants::TimeTillMaxSpeed;
}

void RunnerTest::Lay(const std::vector<Piece>& pieces, const std::vector<Vec3>& coins) {
    stCell& cell = *GameData::PlayerCurrentCell->GetNextCell();
    // The cell gets a definition of its own, so the one it had before is not altered. It must be
    // complete before the obstacles and coins are created from it.
    cell.TileDefinition = std::make_shared<QLTile>(QLTile{.Name = "Test: course", .CoinLocations = coins});
    for (const Piece& piece : pieces)
        cell.TileDefinition->Obstacles.push_back({.Type = piece.type, .PositionNodes = {{piece.x, piece.y, piece.z}}});
    // Or the last coin might become a shopping item.
    World().shoppingSpawnTime = 0;
    World().CreateObstacles(cell);
    World().CreateCoins(cell);
    m_CourseCentre = cell.CellPosition;
}

void RunnerTest::PickUp(PowerUpType type) {
    // An empty course clears the way and sets the centre used below.
    Lay({});
    const auto model =
        PoolingManager::Create(World().GetPowerupTemplate(type), m_CourseCentre + Vec3(Place().x, 0, -10));
    GameData::PlayerCurrentCell->GetNextCell()->PowerUps.push_back(std::make_shared<PowerUpObject>(model, type));
    // The model is switched off once it has been collected.
    ASSERT_TRUE(RunUntil([&] { return !model->activeInScene(); }));
}

void RunnerTest::RaiseShield() {
    ASSERT_TRUE(RunUntil([] { return GameData::DistanceThisRun >= 50; }));
    Play("wait 0.7\ntap HoverboardBtn");
    ASSERT_TRUE(Runner().helmetController->IsActive());
}

bool RunnerTest::RunTo(float z, const std::function<void()>& eachFrame) {
    EXPECT_TRUE(RunUntil([&] {
        // Called before the check, so it also sees the frame that ends the run. An empty function
        // is skipped.
        if (eachFrame) eachFrame();
        return Place().z >= z || IsDead();
    }));
    return !IsDead();
}

float RunnerTest::PeakUntil(float z) {
    // Starts at the level of the course's centre, so a runner who stays below it gives 0. After a
    // crash the result is the peak so far.
    float peak = 0;
    RunTo(z, [&] { peak = std::max(peak, Place().y); });
    return peak;
}

void RunnerTest::Revive() {
    // The gems are given first, so that they are there when the offer appears.
    Play("give Gems 1000\nuntil menu = MenuResurrection\nwait 0.5\ntap ButtonSaveMe\nuntil playerState = Running");
}

void RunnerTest::Go(Direction direction) {
    InputManager::Instance->OnTouchSwipe(direction);
}

bool RunnerTest::Shows(std::string_view clip) {
    return Runner().m_PlayerObject->Get<ClipPlayer>()->IsPlaying(clip);
}

std::string RunnerTest::Events() const {
    // Events may still be waiting in memory, so they are written out before the file is read. No
    // file gives an empty string.
    Analytics::Flush();
    return Files::Read(DataFolder() / "analytics.jsonl").value_or("");
}
