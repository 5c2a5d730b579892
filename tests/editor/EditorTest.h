/*
 * Opens the editor on a small track written to the test's data folder, and gives tests short ways
 * to its objects. The track has to be in place before the launch, and a few frames have to run
 * before the views are used. Tests can pass other documents to OpenEditor, but the accessors for
 * "First" and "A" count on the default ones.
 */
#pragma once

#include "app/CommandLine.h"
#include "app/scenes/GameScenes.h"
#include "driver/GameTest.h"
#include "editor/documents/TrackFiles.h"
#include "editor/main/TSMain.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

/// The editor on a small track: segment "First" (Arctic) has the tiles A, B and A, and "Second" has B.
class EditorTest : public GameTest {
protected:
    // The obstacle's set has an offset of -3: at 4 coins per set it lays one coin, in keeping with
    // the single entry in "CoinLocations".
    static constexpr std::string_view Tiles = R"({"Tiles":[
        {"Name":"A","Type":"RunA",
         "Powerups":[{"type":"Magnet","chance":"12.5","location":"1.5,0,6","UseGlobalChance":"True"}],
         "Obstacles":[{"type":"AVOID1","locationNodes":["0,0,0"],"speed":1,"rotationSpeed":3,
                       "CoinLocations":["0,3,0"],"CoinSetData":[{"Position":"0,3,0","CoinNumOffset":"-3"}]}]},
        {"Name":"B","Type":"RunB"}]})";
    static constexpr std::string_view Segments = R"({"Segments":[
        {"Name":"First","theme":"Arctic","location":"InnerCity","Tiles":["A","B","A"]},
        {"Name":"Second","theme":"Islands","location":"InnerCity","Tiles":["B"]}]})";

    void OpenEditor(std::string_view tiles = Tiles, std::string_view segments = Segments) {
        UseTrack(tiles, segments);
        // A fixed size keeps the layout, and so what is in view to be tapped, the same from run to
        // run.
        Screen::SetWindowSize(1280, 720);
        CommandLine line;
        line.editor = true;
        GameScenes::Launch(line);
        RunFrames(3);
    }
    /// With "First" in the workspace.
    void OpenFirst() {
        OpenEditor();
        Main().AddToWorkspace(First());
        RunFrames(2);
    }
    /// Waits for the camera to arrive.
    static void Select(TSBaseInstance& view) {
        Main().SetSelectedHeirarchyObject(view);
        RunSeconds(1);
    }

    static TSMain& Main() { return *TSMain::Instance; }
    // The pointer is not checked, so the track must hold this name.
    static TSSegmentInstance& First() { return *Main().GetSegmentByName("First"); }
    static TSTileData& TileA() { return *Main().GetTileByName("A"); }
    // Here and in Obstacle, at() throws if the list is empty.
    static TSTileInstance& ViewOfA() { return *First().Tiles().at(0); }
    static TSObstacleInstance& Obstacle() { return *ViewOfA().EditorObstacles.at(0); }
    std::filesystem::path TilesFile() const { return DataFolder() / "tracks/ServerData_Tiles.json"; }

    /// How many objects in the scene have a name that contains this.
    static int CountObjects(std::string_view piece, const std::vector<SceneObject*>& objects = Scenes::Roots()) {
        int count = 0;
        for (const SceneObject* object : objects) {
            // Adds 1 for a match and goes on into the children either way, so a matching parent
            // with two matching children counts as 3.
            count += Strings::Contains(object->name, piece) + CountObjects(piece, object->Children());
        }
        return count;
    }
};
