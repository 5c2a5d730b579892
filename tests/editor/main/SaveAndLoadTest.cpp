/*
 * Follows a track between the documents on disk, the editor's memory and a play test. The tests
 * open the editor on given texts, tap Load, Save or Test through scripted input, and then compare
 * files, lists and messages. What they guard is the user's work: a failed load or save must leave
 * the documents as they were, and a play test must hand back unsaved changes.
 */
#include "editor/EditorTest.h"
#include "foundation/text/QLFile.h"
#include "menus/dialogs/MessageBox.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "player/state/GameData.h"
#include "world/PlayTest.h"

namespace {

using SaveAndLoad = EditorTest;

TEST_F(SaveAndLoad, LoadThenSaveLeavesTheShippedTrackAsItWas) {
    const TrackTexts shipped = TrackFiles::Read().value();
    OpenEditor(shipped.tiles, shipped.segments);
    Play("tap Load");
    // With the folder gone, the texts read below can only be what this save wrote.
    std::filesystem::remove_all(TilesFile().parent_path());
    Play("tap Save\nexpect Saved at");

    EXPECT_TRUE(TrackFiles::Read().value().tiles == shipped.tiles);
    EXPECT_TRUE(TrackFiles::Read().value().segments == shipped.segments);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(SaveAndLoad, DocumentsThatFailToLoadAddNothingAndAreNeverOverwritten) {
    // Tile A has no fault; the obstacle in B is what fails. The empty tile list below therefore
    // shows that a document is taken whole or not at all.
    constexpr std::string_view Broken = R"({"Tiles":[{"Name":"A"},{"Name":"B","Obstacles":[{"type":"SOFA"}]}]})";
    OpenEditor(Broken);
    EXPECT_TRUE(Main().GetMasterTileList().empty());
    EXPECT_TRUE(Main().GetMasterSegmentList().empty());
    Play("expect Error Loading\ntap Logs/X\ntap Save\nexpect Not saved");
    EXPECT_EQ(Files::Read(TilesFile()), Broken);

    // Once a readable document is in place, a new load lifts the refusal to save.
    Files::Write(TilesFile(), Tiles);
    Play("tap Load\ntap Save\nexpect Saved at");
}

TEST_F(SaveAndLoad, ALoneDocumentIsKeptAndAnEmptyFolderStartsANewTrack) {
    OpenEditor();
    // Only the segments document is left now. Saving is refused while one of the pair is missing,
    // but allowed below when the whole folder is gone.
    Files::Delete(TilesFile());
    Play("tap Load\nexpect file doesn't exist\ntap Save\nexpect Not saved");

    std::filesystem::remove_all(TilesFile().parent_path());
    Play("tap Save\nexpect Saved at");
    EXPECT_TRUE(TrackFiles::Read());
}

TEST_F(SaveAndLoad, AFailedWriteIsReportedAndLeavesNoHalfSave) {
    OpenEditor();
    Files::Delete(TilesFile());
    // A directory that is not empty stands at the file's path, so a file can neither be written
    // there nor take its place.
    std::filesystem::create_directories(TilesFile() / "in the way");

    Play("tap Save\nexpect Not saved");
    EXPECT_EQ(Files::Read(TilesFile().parent_path() / "ServerData_Segments.json"), Segments);
}

TEST_F(SaveAndLoad, APlayTestTakesTheTickedSegmentsAndGivesAllWorkBack) {
    Play("give regular");
    OpenFirst();
    Main().GetSegmentByName("Second")->SetShouldTest(true);
    TileA().Obstacles[0]->SetStartPosition({0.123f, 0, 0});
    Main().CreateNewTileInWorkspace("Loose");

    // The second round shows that the first left nothing behind that would stop another test or
    // alter its result.
    for (int round = 0; round < 2; ++round) {
        Play("tap Test\ntap Test Settings/Test\nuntil scene = main\ntap PLAY\nuntil distance > 60");
        EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
        const Json tested = Json::Parse(QLFile::ReadAllText(PlayTest::SegmentsPath))["Segments"];
        ASSERT_EQ(tested.Size(), 1u);
        EXPECT_EQ(tested.Items()[0]["Name"].AsText(), "Second");

        // Round 0 leaves the game while it is paused and round 1 while it runs; both must end in
        // the same clean state.
        Play(round == 0 ? "key P\nassert gameState = Pause\nkey =" : "key =");
        Play("assert scene = editor\nassert gameState = MainMenu\nexpect First\nexpect Loose");
        EXPECT_FALSE(GameData::IsPaused || GameData::PlayerCurrentCell || !GameData::TileSpawnList.empty());
        EXPECT_TRUE(Canvas::VisibleWidgets().empty());
        EXPECT_EQ(Main().GetMasterSegmentList().size(), 2u);
        EXPECT_EQ(TileA().Obstacles[0]->StartPosition().x, 0.123f);
    }
    // The moved obstacle and the loose tile live in memory only, so the play test must not have
    // saved them to the track's own file.
    EXPECT_EQ(Files::Read(TilesFile()), Tiles);
}

TEST_F(SaveAndLoad, ATestWithNothingTickedCanStillBeLeft) {
    Play("give regular");
    OpenEditor();
    Settings::Set("showPlaceholderAdverts", true);
    for (int round = 0; round < 2; ++round) {
        Play("tap Test\ntap Test Settings/Test\nuntil scene = main\ntap PLAY\nwait 2");
        // The dialog is still open when the test is left, so leaving has to take its widgets off
        // the canvas too.
        EXPECT_TRUE(MessageBox::IsShowingDialog());
        Play("key =\nassert scene = editor\nwait 1");
        EXPECT_TRUE(Canvas::VisibleWidgets().empty()) << Driver::DescribeScreen();
    }
}

}  // namespace
