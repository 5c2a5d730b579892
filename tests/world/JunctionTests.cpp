/*
 * Checks how cells join at corners and junctions: how a corner is turned, how its branch is
 * linked, and which branch of a junction outlives the choice. The cells are bare and the functions
 * are called directly, so no run is launched.
 */
#include "RunTest.h"

namespace {

using enum enCellDir;
using Junctions = EngineTest;

std::shared_ptr<stCell> MakeCell(enCellDir direction) {
    return std::make_shared<stCell>(Vec3(0), direction, enCellType::RunA, nullptr);
}

// The yaw follows from the branch alone: north 0, east 90, south 180, west 270. Whether it is a
// left turn depends on both directions, so north to west is left but south to west is right.
TEST_F(Junctions, ACornerTurnsTowardsItsBranch) {
    const struct {
        enCellDir runs, branch;
        float yaw;
        bool left;
    } corners[] = {{North, West, 270, true},  {North, East, 90, false}, {South, East, 90, true},
                   {South, West, 270, false}, {East, North, 0, true},   {East, South, 180, false},
                   {West, South, 180, true},  {West, North, 0, false}};
    for (const auto& expected : corners) {
        const auto corner = MakeCell(expected.runs);
        // Two cells in the branch show that they are linked to each other as well as to the
        // corner.
        const std::array branch{MakeCell(expected.branch), MakeCell(expected.branch)};
        EXPECT_FALSE(corner->IsCorner());
        csVeskRun::LinkCells(branch, corner, expected.branch);

        // Starting from the wrong answer proves that the call writes the result.
        bool left = !expected.left;
        EXPECT_TRUE(corner->IsCorner());
        EXPECT_EQ(csVeskRun::GetCornerCellRotation(*corner, left), expected.yaw);
        EXPECT_EQ(left, expected.left);
        EXPECT_FALSE(csVeskRun::IsStraightCell(*corner));
        EXPECT_TRUE(csVeskRun::IsStraightCell(*branch[0]));
        EXPECT_EQ(branch[0]->Previous(), corner);
        EXPECT_EQ(branch[0]->GetNextCell(), branch[1]);
    }
}

TEST_F(Junctions, OnlyTheBranchThatWasNotTakenIsReleased) {
    using enum stCell::CellSetType;
    const auto junction = MakeCell(North);
    const auto taken = junction->CreateNewInsertionSet(JUNCTION_LEFT).AddCellToSet(MakeCell(West));
    const auto passed = junction->CreateNewInsertionSet(JUNCTION_RIGHT).AddCellToSet(MakeCell(East));
    // Release clears this flag, so setting it on both shows afterwards which of them was released.
    taken->HasInitialized = passed->HasInitialized = true;
    // Two sets exist, but until one is chosen the junction offers no cells.
    EXPECT_TRUE(junction->GetInsertionCellSet().empty());

    junction->InsertionCellSetType = JUNCTION_LEFT;
    EXPECT_EQ(junction->GetInsertionCellSet(), std::vector{taken});
    // The choice must be made first, since the cleanup spares the chosen set. The junction then
    // forgets both sets, and the taken cell stays initialised.
    junction->CleanUpCellSets();
    EXPECT_TRUE(taken->HasInitialized);
    EXPECT_FALSE(passed->HasInitialized);
    EXPECT_TRUE(junction->CellSets.empty());
}

}  // namespace
