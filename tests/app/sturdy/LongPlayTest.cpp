#include <map>

#include <malloc.h>

#include "app/sturdy/Monkey.h"
#include "app/sturdy/Sturdy.h"
#include "driver/GameTest.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "player/state/GameData.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

size_t BytesInUse() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class LongPlayTest : public GameTest {
protected:
    /// Plays for that long, or until a crash, and notes what was passed on the way.
    void Run(float seconds) {
        float lastZ = GameData::PlayerPosition.z;
        m_Autopilot.Play(seconds, [&] {
            m_Worlds.insert(GameData::CurrentTheme);
            if (std::exchange(lastZ, GameData::PlayerPosition.z) > FarAway && lastZ < 1000) ++m_Rebases;
            return false;
        });
    }

    /// About five minutes: a run, a crash, a revive, a second crash, and the way home through every popup.
    void PlayARound() {
        Play("give Gems 50\ntap PLAY\nuntil playerState = Running");
        Run(200);
        Play("until menu = MenuResurrection\ntap ButtonSaveMe\nuntil playerState = Running");
        // Portals return the runner to the origin long before a rebase is due, so the track is carried out there.
        for (const auto& cell : csVeskRun::Instance->m_cells) cell->Relocate(cell->CellPosition + Vec3(0, 0, FarAway));
        Run(80);
        Play("until menu = MenuResurrection");
        Play("give ScratchCards 0\ntap TapToSkip\nuntil menu = MenuEndOfLevel\nwait 8");
        GoHome();
    }

    /// Closes whatever the run has earned, until the main menu stays clear.
    void GoHome() {
        for (int tries = 0; tries < 100; ++tries) {
            const auto buttons = Monkey::Buttons();
            const auto shown = [&](std::string_view name) {
                return std::ranges::any_of(buttons, [&](const WidgetInfo& button) { return button.name == name; });
            };
            if (shown("exitButton"))
                Play("tap exitButton");
            else if (Driver::Field("menu").AsText() == "MenuMain2")
                return;
            else
                Play("key Escape");
            Play("wait 8");
        }
    }

    static constexpr float FarAway = 24900;

    Autopilot m_Autopilot;
    std::set<enCellTheme> m_Worlds;
    int m_Rebases = 0;
};

}  // namespace

TEST_F(LongPlayTest, ObjectsAndMemoryStayLevelAcrossDeathsRevivesPortalsAndRebases) {
    Play("give ArcticUnlocked 1\ngive AztecUnlocked 1\ngive SpookyTownUnlocked 1");
    LaunchAsRegular();
    const int firstFrame = Time::FrameCount();
    const auto minutesPlayed = [&] { return (Time::FrameCount() - firstFrame) / (60.0 * 60.0); };
    // The main menu holds the models of the world in which the last run ended, so memory is compared world by world.
    std::map<const FernwayRunEnvironment*, size_t> levels;
    int compared = 0;
    const auto measure = [&](int round) {
        const auto [level, first] = levels.try_emplace(csVeskRun::Instance->environment, BytesInUse());
        if (first) return;
        ++compared;
        EXPECT_LT(BytesInUse(), level->second + level->second / 50) << "round " << round;
    };
    PlayARound();
    measure(-2);
    PlayARound();
    measure(-1);
    const size_t objects = Scenes::ObjectCount();
    std::printf("After %.1f minutes: %zu objects, %.1f MB in use\n", minutesPlayed(), objects, BytesInUse() / 1e6);
    const int rounds = Length(2, 24);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        PlayARound();
        EXPECT_LT(Scenes::ObjectCount(), objects + 50) << "round " << round;
        measure(round);
    }
    std::printf("After %.1f minutes: %zu objects, %.1f MB in use; %d rounds compared with one in the same world\n",
                minutesPlayed(), Scenes::ObjectCount(), BytesInUse() / 1e6, compared);
    EXPECT_GT(compared, 0);
    EXPECT_GT(m_Worlds.size(), 1U);
    EXPECT_GE(m_Rebases, rounds);
    EXPECT_GE(minutesPlayed(), Length(0, 120));
}
