/*
 * Plays the game on damaged stored data, with each attempt in a forked child process so that a
 * crash or a hang costs one child and not the test. The parent never launches the game: it
 * prepares files and text, and Survives turns the child's exit status into a verdict. What a child
 * changes in memory is lost when it ends, so results that outlive it travel through files in the
 * data folder. The test parameter picks the kind of damage or the file, and is also handed to the
 * dice and the monkey.
 */
#include <array>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/sturdy/Monkey.h"
#include "app/sturdy/Mutation.h"
#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "player/runner/GamePlayer.h"
#include "profile/PlayerData.h"
#include "services/houseads/QLHouseAdManager.h"
#include "support/LoopbackServer.h"
#include "world/run/csVeskRun.h"

namespace {

// Test parameters run from 0 to 7 and index both Spoilers and DataFiles, so both tables need an
// entry for each. The array type ties DataFiles to this number, but nothing does so for Spoilers.
constexpr int Shards = 8;

/// The ways in which a stored value can be wrong.
const std::function<void(const std::string&)> Spoilers[] = {
    [](const std::string& key) { Preferences::SetFloat(key, -3e38f); },
    [](const std::string& key) { Preferences::SetInt(key, INT32_MAX); },
    [](const std::string& key) { Preferences::SetInt(key, INT32_MIN); },
    [](const std::string& key) { Preferences::SetString(key, "\xff{0}/-1/;,:9999999999999"); },
    [](const std::string& key) { Preferences::SetString(key, "9999-12-31T23:59:59"); },
    [](const std::string& key) { Preferences::SetString(key, "0001-01-01T00:00:00"); },
    [](const std::string& key) { PlayerData::SetIntSecure(key, INT32_MAX); },
    [](const std::string& key) { PlayerData::SetIntSecure(key, INT32_MIN); },
};

/// The files of the data folder that the game reads, one for each shard.
constexpr std::array<const char*, Shards> DataFiles{
    "preferences.json",   "preferences.backup.json", "remote-config.json",      "remote-config.cache.json",
    "notifications.json", "analytics.jsonl",         "HouseAds/moreGames.json", "HouseAds/advertCache.xml"};

/// What can stand in a file's place: a FIFO, which holds up whoever opens it, a folder, and a link to itself.
const std::function<void(const std::filesystem::path&)> OddFiles[] = {
    [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
    [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
    [](const std::filesystem::path& file) { std::filesystem::create_symlink(file.filename(), file); },
};

/// Each launch is a process of its own, forked before anything has been launched.
class DamagedDataTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // True when the child ran `launch` to its end without a new test failure. A failure makes it
    // exit with 1, which waitpid reports as 256, and a fatal signal also leaves a status other
    // than 0.
    bool Survives(const std::function<void()>& launch) {
        // Text still buffered here would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // Ends a hanging child by SIGALRM, so the waitpid below cannot block forever.
            alarm(static_cast<unsigned>(HangSeconds));
            // The child inherits the results the parent has recorded so far; just the ones added
            // by `launch` may count against it.
            const int failuresBefore = FailureCount();
            Guard(launch);
            std::fflush(nullptr);
            // Leaves without returning into the test or running exit handlers and destructors,
            // which belong to the parent. _exit does not flush stdio either, hence the flush
            // before it.
            _exit(FailureCount() > failuresBefore);
        }
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    /// Starts, plays a run to its end, opens the screens and pokes about in them.
    void Tour() {
        Launch();
        RunSeconds(1);
        // Damaged data may leave no track to play. Coming up without one counts as survival, so
        // the tour ends here.
        if (!csVeskRun::Instance->HasUsableTrack()) return;
        NMenuManager& menus = *NMenuManager::Manager;
        menus.PlayGame();
        Play("wait 3\nassert gameState = Playing\nassert distance > 0");
        // Scratch cards would hold up the end of the run; the main menu offers them further on.
        const int cards = PlayerData::ScratchCards;
        PlayerData::ScratchCards = 0;
        GamePlayer::m_GamePlayer->SendToDeathMenu();
        // Put back before more frames run, so the screens below meet the stored count, damaged or
        // not.
        PlayerData::ScratchCards = cards;
        RunSeconds(4);
        for (const auto open :
             {&NMenuManager::DisplayCharacterSelect, &NMenuManager::DisplayMissionsMenu,
              &NMenuManager::DisplayDailyTaskMenu, &NMenuManager::DisplayMenuWheelSpin,
              &NMenuManager::DisplayDailyLoginMenu, &NMenuManager::DisplayLeaderboard, &NMenuManager::DisplayMoreGames,
              &NMenuManager::DisplayShoppingList, &NMenuManager::DisplayFreeCharMenu, &NMenuManager::DisplayMainMenu}) {
            (menus.*open)();
            RunSeconds(0.3f);
        }
        Monkey monkey(GetParam());
        for (int input = 0; input < 40; ++input) monkey.Act();
    }

    // Tours the undamaged game in a child and returns the names of the preferences it read, sorted
    // and without duplicates. The child's set is out of the parent's reach, so it comes back as a
    // file with one key per line.
    std::vector<std::string> KeysThatTheGameReads() {
        const auto list = DataFolder() / "keys.txt";
        EXPECT_TRUE(Survives([&] {
            std::set<std::string> keys;
            // Connected before the tour, so that reads during the launch are noted too.
            Preferences::KeyRead.Connect(this, [&](std::string_view key) { keys.emplace(key); });
            Tour();
            Files::Write(list, fmt::format("{}", fmt::join(keys, "\n")));
        }));
        return Strings::Split(Files::Read(list).value(), '\n');
    }

    // Call this in the parent: draws made in a child would leave the parent's m_Dice where it was,
    // and the next round would repeat them.
    std::string Mutate(std::string text) { return Mutated(std::move(text), m_Dice); }

    Dice m_Dice{GetParam()};

private:
    static int FailureCount() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }
};

}  // namespace

TEST_P(DamagedDataTest, TheGameStartsAndPlaysWhateverItsKeysHold) {
    Play("give regular");
    const auto keys = KeysThatTheGameReads();
    ASSERT_GT(keys.size(), 100u);
    const auto& spoil = Spoilers[GetParam()];
    // In the short form, whole batches of keys are spoilt at once.
    const size_t batches = Length(3, static_cast<int>(keys.size()));
    for (size_t batch = 0; batch < batches; ++batch) {
        EXPECT_TRUE(Survives([&] {
            // Takes every `batches`-th key: with 110 keys in 3 batches, batch 1 spoils keys 1, 4,
            // 7 and so on up to 109. In the long form there are as many batches as keys, so each
            // child has one spoilt key and a failure names it.
            for (size_t index = batch; index < keys.size(); index += batches) spoil(keys[index]);
            Tour();
        })) << keys[batch];
    }
}

TEST_P(DamagedDataTest, MutatedTrackDocumentsNeitherCrashNorHangTheGame) {
    Play("give regular");
    const std::string tiles = Resources::Read("JSON/LevelData/ServerData_Tiles.json").value();
    const std::string segments = Resources::Read("JSON/LevelData/ServerData_Segments.json").value();
    for (int round = 0; round < Length(2, 40); ++round) {
        // Even rounds damage the tiles and odd ones the segments, each time from the intact text,
        // so damage does not pile up over the rounds.
        UseTrack(round % 2 == 0 ? Mutate(tiles) : tiles, round % 2 == 1 ? Mutate(segments) : segments);
        EXPECT_TRUE(Survives([&] {
            Launch();
            Play("tap PLAY\nwait 30");
        })) << "round "
            << round;
    }
}

TEST_P(DamagedDataTest, AMutatedStoreOrSettingsFileIsNeverOverwrittenUnread) {
    const auto store = DataFolder() / "preferences.json";
    // The first child writes an intact store, which the parent reads back as the text to mutate.
    ASSERT_TRUE(Survives([&] {
        LaunchAsRegular();
        Preferences::Save();
    }));
    const std::string good = Files::Read(store).value();
    const std::string settings = R"({"offline": false, "showPlaceholderAdverts": true, "bannerUnitId": "a"})";
    for (int round = 0; round < Length(1, 20); ++round) {
        const std::string damaged = Mutate(good);
        Files::Write(store, damaged);
        Files::Write(DataFolder() / "settings.json", Mutate(settings));
        EXPECT_TRUE(Survives([&] {
            // Settings may be refused, provided that the message names the file.
            try {
                Settings::Load();
            } catch (const std::exception& refusal) {
                EXPECT_TRUE(Strings::Contains(refusal.what(), "settings.json"));
            }
            Preferences::Open();
            // Noted before the tour and the save, whose own messages could also name the store.
            const bool refused = WasLogged("preferences.json");
            Tour();
            Preferences::Save();
            // If the store was refused, its damaged text must still be found after saving, under
            // whatever name, in a file directly in the data folder. A mutation that was accepted
            // may be overwritten.
            const std::filesystem::directory_iterator files(DataFolder());
            EXPECT_TRUE(!refused ||
                        std::any_of(files, {}, [&](const auto& file) { return Files::Read(file.path()) == damaged; }));
        })) << "round "
            << round;
    }
}

TEST_P(DamagedDataTest, SomethingElseInAFilesPlaceNeitherHangsNorStopsTheGame) {
    Play("give regular");
    ASSERT_TRUE(Survives([&] {
        LaunchAsRegular();
        Preferences::Save();
    }));
    const std::filesystem::path file = DataFolder() / DataFiles[GetParam()];
    std::filesystem::create_directories(file.parent_path());
    // In the short form, only a FIFO.
    for (int kind = 0; kind < Length(1, static_cast<int>(std::size(OddFiles))); ++kind) {
        // Among them are the feeds' caches, which the worker writes.
        Worker::Settle();
        // Clears what the previous kind left, which may be a folder with contents; mkfifo and
        // create_symlink fail on a name that is taken.
        std::filesystem::remove_all(file);
        OddFiles[kind](file);
        // Looks at the entry itself, since following a link to itself would fail.
        const auto odd = std::filesystem::symlink_status(file).type();
        EXPECT_TRUE(Survives([&] {
            // The caches are read when there is a host to refresh them from, the house adverts' once adverts are up.
            const bool isCache = Strings::Contains(Strings::ToLower(file.filename().string()), "cache");
            if (isCache) {
                for (const char* host : {"remoteConfigHost", "advertHost"})
                    Settings::Set(host, LoopbackServer::RefusingUrl());
            }
            Preferences::Open();
            Tour();
            if (isCache) QLHouseAdManager::Instance()->GetXMLFromServer(true);
            Preferences::Save();
            // The odd entry may stay as it was, or be replaced if the log says why. A link may be
            // replaced without a word.
            const bool untouched = std::filesystem::symlink_status(file).type() == odd;
            EXPECT_TRUE(untouched || WasLogged(file.filename().string() + ": it is not a regular file") ||
                        odd == std::filesystem::file_type::symlink);
        })) << file
            << " as " << static_cast<int>(odd);
    }
}

INSTANTIATE_TEST_SUITE_P(Sturdy, DamagedDataTest, testing::Range(0, Shards));
