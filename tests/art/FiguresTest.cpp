/*
 * Checks the baked characters and boards against what the animation needs: named bones, clips with
 * the right wrap modes, and feet that stay on the board. The clip tables list the names by wrap
 * mode, and ExpectClips holds a model to one table. Characters must satisfy both tables, boards
 * only the riding one, since rider and board play the same clip side by side.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* Characters[] = {"Goldie", "Kai", "Juno", "Bolt",  "Pip",  "Coral",
                                      "Itza",   "Hex", "Nova", "Bruno", "Rorez"};
constexpr const char* Boards[] = {"Classic", "Surf",  "Melon",  "Leaf", "Glacier", "Sunstone", "Pizza",
                                  "Shark",   "Ghost", "Carpet", "Neon", "Comet",   "Marigold"};

using ClipTable = std::vector<std::pair<WrapMode, std::vector<std::string>>>;

// The runner's states end when these clips do, so a wrong wrap mode leaves it stuck.
const ClipTable RidingClips{
    {WrapMode::Loop, {"HB_Char_Ride", "HB_Char_JumpDrop", "Running_Run"}},
    {WrapMode::Once,
     {"HB_Char_TurnLeft", "HB_Char_TurnRight", "HB_Char_Jump", "HB_Char_DoubleJump", "HB_Char_JumpLand", "HB_Char_Duck",
      "Hb_Jump_03"}},
    {WrapMode::ClampForever, {"HB_Char_Swim"}},
};
// Needed by characters alone. Names must match the clips in the models to the letter, spaces and
// capitals included.
const ClipTable OnFootClips{
    {WrapMode::Loop,
     {"Running_JumpDrop", "New Grind", "Char_Flying", "Idle_Inter1", "Idle_Inter2", "Idle_Inter3", "Idle_Inter4",
      "SambaDance"}},
    {WrapMode::Once,
     {"Running_MoveLeft", "Running_MoveRight", "Running_Jump", "Running_JumpLand", "Running_Duck", "Running_Flip",
      "Running_Stumble", "Running_StumbleLeft", "Running_StumbleRight", "Hb_Stumble", "Running_DeathRocketStart"}},
    {WrapMode::ClampForever,
     {"Running_HitLarge", "Running_HitMoving", "Running_HitJump", "Running_HitDuck", "Running_DeathRocketEnd"}},
};

class Figures : public EngineTest {
protected:
    static SceneObject& Make(const std::string& folder, const char* name) {
        return Template::Load(folder + "/" + name).Instantiate();
    }

    static void ExpectClips(SceneObject& model, const ClipTable& table) {
        for (const auto& [wrapMode, names] : table) {
            for (const std::string& name : names) {
                // A model without the clip gives null, which the next line reports by name as a
                // failure like a wrong wrap mode, and the loop goes on to the others.
                const ClipState* clip = model.Get<ClipPlayer>()->State(name);
                EXPECT_TRUE(clip && clip->wrapMode == wrapMode) << name;
            }
        }
    }
};

}  // namespace

TEST_F(Figures, CharactersHaveTheirBonesAndClips) {
    for (const char* name : Characters) {
        SCOPED_TRACE(name);
        SceneObject& character = Make("Characters", name);
        // Both are looked up by name, so renaming either bone in a model fails here.
        EXPECT_TRUE(character.Find("HelmetBone") && character.Find("JetpackBone"));
        ExpectClips(character, OnFootClips);
        ExpectClips(character, RidingClips);
    }
}

TEST_F(Figures, BoardsHaveTheRidingClips) {
    for (const char* name : Boards) {
        SCOPED_TRACE(name);
        ExpectClips(Make("Boards", name), RidingClips);
    }
}

TEST_F(Figures, FeetStayOnTheDeckThroughTurnsAndJumps) {
    SceneObject& rider = Make("Characters", "Goldie");
    SceneObject& board = Make("Boards", "Classic");
    for (const char* clip : {"HB_Char_Ride", "HB_Char_TurnLeft", "HB_Char_Jump", "HB_Char_Duck", "Hb_Jump_03"}) {
        // Rider and board are separate objects, not parent and child. They keep together because
        // both start the same clip before any frame runs and then advance by the same frames.
        rider.Get<ClipPlayer>()->Play(clip);
        board.Get<ClipPlayer>()->Play(clip);
        // Samples each clip six times, four frames apart, so 24 frames of it are covered.
        for (int step = 0; step < 6; ++step) {
            RunFrames(4);
            for (const char* foot : {"LeftFoot", "RightFoot"}) {
                // The ankle is measured in the deck's own space, so the turning and rising of the
                // board cancel out. It may be 0.04 off the middle line and must be 0.03 to 0.11
                // above the deck. Its place along the board is not checked.
                const Vec3 ankle = board.Find("Deck")->InverseTransformPoint(rider.Find(foot)->Position());
                EXPECT_NEAR(ankle.x, 0, 0.04f) << clip;
                EXPECT_NEAR(ankle.y, 0.07f, 0.04f) << clip;
            }
        }
    }
}
