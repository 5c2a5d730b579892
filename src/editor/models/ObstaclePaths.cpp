/*
 * Builds the editor's path for an obstacle mesh from its type and theme. A type with a row in
 * ThemedKinds gets a path of world folder, kind folder and mesh name, with the theme choosing the
 * column for both world and mesh. A few kinds take the Park folder instead of the world's own. A
 * type without a row gets a path from SharedPath that is the same in every theme.
 */
#include <array>

#include <fmt/format.h>

#include "editor/models/ResourcePaths.h"

namespace {

using enum VKObstacleType;
using ByTheme = std::array<std::string_view, ThemeCount>;

// Indexed by the number of the theme, so the order must match enCellTheme, and the mesh names in
// each row of ThemedKinds must keep the same order.
constexpr ByTheme ThemeFolders{"Islands", "Arctic", "Wild West", "City"};

// Repeats the mesh name only. The world folder still follows the theme, so the finished paths can
// differ.
constexpr ByTheme Everywhere(std::string_view mesh) {
    return {mesh, mesh, mesh, mesh};
}

// One obstacle type with its kind folder and a mesh name for each theme. An empty name means that
// the theme has no mesh for it: JUMP9 in the second column gives "Obstacles/Arctic/Jump/".
struct ThemedKind {
    VKObstacleType type;
    std::string_view folder;
    ByTheme meshes;
};

// The order of the rows is free, but a type should have one row, as the search stops at the first
// match. Mesh names may repeat: in the Arctic column AVOID3 and AVOID6 to AVOID10 all use "Sign",
// so a path does not identify a type.
constexpr ThemedKind ThemedKinds[] = {
    {AVOID1, "Avoid", {"Barrels", "Block", "Carriage", "Bus"}},
    {AVOID2, "Avoid", {"Boxes", "Helicopter", "Hay_Set_1", ""}},
    {AVOID3, "Avoid", {"Tiki", "Sign", "Shovel", "Traffic_Sign"}},
    {AVOID4, "Avoid", {"Totem", "Truck_Avoid", "TNT_Barrels", "Traffic_Light"}},
    {AVOID5, "Avoid", {"Coconuts", "Tunnel_Avoid", "Signpost", "Trailer_A"}},
    {AVOID6, "Avoid", {"Stones", "Sign", "Boxes", "Truck_A"}},
    {AVOID7, "Avoid", {"", "Sign", "Cactus", "Truck_B"}},
    {AVOID8, "Avoid", {"", "Sign", "Wooden_Barrels", "Trailer_A"}},
    {AVOID9, "Avoid", {"Island_bridge_A_0", "Sign", "Crate", "City_Stop_Left"}},
    {AVOID10, "Avoid", {"Island_bridge_B_0", "Sign", "Wagon", "City_Stop_Right"}},
    {AVOID11, "Avoid", {"Island_bridge_C_0", "", "Fence_Avoid", ""}},
    {JUMP1, "Jump", {"Barrel_A", "Box With Fish", "Hay_Set_2", "Car_A"}},
    {JUMP2, "Jump", {"Barrel_B", "Tooth-Walking Sea Horse", "Mine_Cart_Full", "Car_Taxi"}},
    {JUMP3, "Jump", {"Boat_Jump", "Sign_Jump", "Mine_Cart_Empty", "Hydrant"}},
    {JUMP4, "Jump", {"Box_A", "Fence_Jump", "TNT_Barrel", "Jump_Over_Sign"}},
    {JUMP5, "Jump", {"Box_B", "Tunnel_Jump", "Box", "Trash_Box_A"}},
    {JUMP6, "Jump", {"Cannon", "", "Fence_Jump", "Trolley_A"}},
    {JUMP7, "Jump", {"Chest_A", "", "Wooden_Barrel", ""}},
    {JUMP8, "Jump", {"Chest_B", "", "Cart_A", ""}},
    {JUMP9, "Jump", {"", "", "Well", ""}},
    {SLIDE1, "Slide", {"Boat_Slide", "Sign_Slide", "Fence_Slide", "Slide_Under_Sign"}},
    {SLIDE2, "Slide", {"Hammock", "Tunnel_Slide", "", "Slide_Under_Sign_B"}},
    {SLIDE3, "Slide", {"", "", "", "City_Bench"}},
    {JUMPSLIDE1, "Jump & Slide", {"Fallen_Palm_Tree", "Fallen Tree", "Cart_B", ""}},
    {JUMPSLIDE2, "Jump & Slide", {"", "Sign_Jump_Slide", "Fence_Jump_Slide", ""}},
    {JUMPSLIDE3, "Jump & Slide", {"", "Sign_Jump_slide 2", "", ""}},
    {RAMP1, "Ramp", {"", "Ice Ramp", "Wagon_Ramp", "RoadWork_Long"}},
    {RAMP2, "Ramp", {"", "Truck with Ramp", "", "Caravan_Ramp"}},
    {RAMP3, "Ramp", {"", "", "", "Trailer_B_Ramp"}},
    {RAMP4, "Ramp", {"", "", "", "Truck_B_Ramp"}},
    {ONELANE1, "One Lane", {"Flag_Centre", "Hole with Water", "Cart_C", "Bus_Stop"}},
    {ONELANE2, "One Lane", {"Flag_Left", "Truck", "Cart_D", ""}},
    {ONELANE3, "One Lane", {"Flag_Right", "Truck with Plough", "Stable", ""}},
    {GRINDSTART, "Grind", Everywhere("Grind Start")},
    {GRINDSTRAIGHT, "Grind", Everywhere("Grind Straight")},
    {GRINDSHORTLEFTTURN, "Grind", Everywhere("Grind Short Left Turn")},
    {GRINDSHORTRIGHTTURN, "Grind", Everywhere("Grind Short Right Turn")},
    {GRINDUP, "Grind", Everywhere("Grind Up")},
    {GRINDUPPERSTRAIGHT, "Grind", Everywhere("Grind Upper Straight")},
    {GRINDUPPERLEFTTURN, "Grind", Everywhere("Grind Upper Left Turn")},
    {GRINDUPPERRIGHTTURN, "Grind", Everywhere("Grind Upper Right Turn")},
    {GRINDUPPERDOWN, "Grind", Everywhere("Grind Upper Down")},
    {BUSLONG2, "Long", Everywhere("Bus_2")},
    {BUSLONG4, "Long", Everywhere("Bus_4")},
    {BUSLONG6, "Long", Everywhere("Bus_6")},
    {BUSLONG8, "Long", Everywhere("Bus_8")},
    {BUSLONG10, "Long", Everywhere("Bus_10")},
    {BUSLONG12, "Long", Everywhere("Bus_12")},
    {SCAFFOLD_FLAT, "Scaffold", {"", "", "", "Scaffold_D"}},
    {SCAFFOLD_BLOCK_SIDE, "Scaffold", {"", "", "", "Scaffold_C"}},
    {SCAFFOLD_BLOCK_FRONT, "Scaffold", {"", "", "", "Scaffold_B"}},
    {SCAFFOLD_RAMP, "Scaffold", {"", "", "", "Scaffold_A"}},
    {SCAFFOLD_H, "Scaffold", {"", "", "", "Scaffold_E"}},
    {SCAFFOLD_AVOID1, "Scaffold", {"", "", "", "Scaffold_Avoid1"}},
    {SCAFFOLD_AVOID2, "Scaffold", {"", "", "", "Scaffold_Avoid2"}},
    {TUNNEL_BLOCKER, "Tunnel Blocker", Everywhere("Tunnel Block")},
    {ENEMY, "Enemy", Everywhere("Enemy")},
};

std::string_view SharedPath(VKObstacleType type) {
    switch (type) {
        case SPRING_PLATFORM: return "Obstacles/City/Spring/Spring_Platform";
        case SLIDEY: return "Obstacles/City/Slidey/Slidey";
        case SLOWLANE: return "Obstacles/Speed Lanes/SlowLane";
        case FASTLANE: return "Obstacles/Speed Lanes/FastLane";
        // Catches every type that has neither a row nor a case here, so a newly added type shows
        // up as the bus, the same path that AVOID1 has in the City column.
        default: return "Obstacles/City/Avoid/Bus";
    }
}

// Compares the kind folder by its exact text, so renaming "Long" or "Grind" in the table means
// changing it here too. Islands borrows only the long obstacles, while City borrows the grind
// pieces as well.
bool BorrowsFromPark(std::string_view folder, enCellTheme theme) {
    if (folder == "Long" && theme == enCellTheme::Islands) return true;
    return (folder == "Long" || folder == "Grind") && theme == enCellTheme::City;
}

}  // namespace

std::string ResourcePaths::OfObstacle(VKObstacleType type, enCellTheme theme) {
    const ThemedKind* kind = std::ranges::find(ThemedKinds, type, &ThemedKind::type);
    if (kind == std::end(ThemedKinds)) return std::string(SharedPath(type));
    // A theme numbered past the table falls back to the last column instead of reading beyond the
    // arrays.
    const size_t column = std::min(static_cast<size_t>(theme), ThemeFolders.size() - 1);
    // Only the world folder is swapped; the mesh name still comes from the theme's own column.
    // BUSLONG4 in City becomes "Obstacles/Park/Long/Bus_4". The question is put for the theme
    // itself, not for the column it was limited to.
    const std::string_view themeFolder = BorrowsFromPark(kind->folder, theme) ? "Park" : ThemeFolders[column];
    return fmt::format("Obstacles/{}/{}/{}", themeFolder, kind->folder, kind->meshes[column]);
}
