/*
 * Gathers tiles and segments as comma-joined JSON text in two strings, which the launch wraps into
 * the two documents of a track. Entries must therefore be added before the launch, which reads
 * both strings once. With the game up, the other helpers step its frames until a state is reached,
 * or build a cell by hand.
 */
#include "RunTest.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "world/documents/QLTileLoader.h"

namespace {

void Append(std::string& list, Json entry, std::string_view fields) {
    // The added braces make an object of loose members, and an empty text becomes `{}`, which adds
    // nothing. A member of the same key replaces the entry's own, so a test can override even
    // "Type" or "theme".
    const Json more = Json::Parse(fmt::format("{{{}}}", fields));
    for (const std::string& key : more.Keys()) entry.Set(key, more[key]);
    list.append(list.empty() ? "" : ",").append(entry.Dump());
}

}  // namespace

void RunTest::AddTile(std::string_view name, std::string_view fields, std::string_view type) {
    Append(m_Tiles, Json::Object({{"Name", name}, {"Type", type}}), fields);
}

void RunTest::AddSegment(std::string_view location, std::string_view tiles, std::string_view fields) {
    Json names = Json::Array();
    for (const std::string& name : Strings::Split(tiles, ',')) names.Append(name);
    // One entry for each theme. A "theme" among the fields overrides them all and gives that one
    // world as many equal entries.
    for (const enCellTheme theme : EnumValues<enCellTheme>()) {
        Append(m_Segments,
               Json::Object({{"Name", tiles}, {"theme", EnumName(theme)}, {"location", location}, {"Tiles", names}}),
               fields);
    }
}

void RunTest::LaunchTrack() {
    UseTrack(fmt::format(R"({{"Tiles":[{}]}})", m_Tiles), fmt::format(R"({{"Segments":[{}]}})", m_Segments));
    LaunchAsRegular();
}

void RunTest::LaunchRepeating(std::string_view fields) {
    AddTile("Tile", fields);
    AddSegment("InnerCity", "Tile");
    LaunchTrack();
}

void RunTest::StartRun() {
    NMenuManager::Manager->PlayGame();
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] { return !GameData::InCutscene; }));
}

void RunTest::RunToNextCell() {
    const auto cell = GameData::PlayerCurrentCell;
    ASSERT_TRUE(RunUntil([&] { return GameData::PlayerCurrentCell != cell; }));
}

std::shared_ptr<stCell> RunTest::LooseCell(const std::string& tile, enCellDir direction) {
    const auto& definition = QLTileLoader::tileList()->at(tile);
    auto cell = std::make_shared<stCell>(Vec3(0), direction, definition->Type, nullptr);
    cell->TileDefinition = definition;
    return cell;
}

testing::AssertionResult IsAt(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not at ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}
