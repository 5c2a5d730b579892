/*
 * Tests the preferences store and the file functions under it against restarts, damage, failing
 * writes and sudden death. Setters change values in memory, a save writes them out, and opening
 * again reads the disk afresh, which stands for a restart. Several tests therefore change the
 * files behind the store's back and then open it. Some guards change limits or the user of the
 * whole process, so they are scoped objects that put things back when they go.
 */
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    fs::path StoreFile() const { return DataFolder() / "preferences.json"; }
    // Reads the file itself and not the store's memory, so it shows what a restart would find. A
    // file that cannot be read counts as an empty object.
    Json OnDisk() const { return Json::Parse(Files::Read(StoreFile()).value_or("{}")); }

    static void SaveCoins(int coins) {
        Preferences::SetInt("Coins", coins);
        // A failed assertion returns from this helper only; the test that called it is marked as
        // failed but goes on.
        ASSERT_TRUE(Preferences::Save());
    }
};

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        // Growing a file past the limit raises this signal, which would end the process. Once it
        // is ignored, the write fails with an error instead. It stays ignored after the guard is
        // gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Before);
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again.
        const rlimit tiny{8, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before{};
};

/// While it lives, the folder can be read but not changed. Permissions don't bind root, so root steps down.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : m_Folder(std::move(folder)) {
        // Permissions are set before stepping down, since the other user does not own these files
        // and could not change them. The files become readable to that user, while the folder
        // allows no creating, renaming or deleting.
        for (const auto& file : fs::directory_iterator(m_Folder)) fs::permissions(file, fs::perms(0644));
        fs::permissions(m_Folder, fs::perms(0555));
        EXPECT_EQ(seteuid(m_User == 0 ? Nobody : m_User), 0);
    }
    ~ReadOnlyFolder() {
        // The first user must return before the folder's permissions can be changed back. That
        // works because only the effective user was switched.
        EXPECT_EQ(seteuid(m_User), 0);
        fs::permissions(m_Folder, fs::perms(0700));
    }

private:
    static constexpr uid_t Nobody = 65534;

    fs::path m_Folder;
    // Taken when the object is made, before the constructor's body switches users. Without root
    // this is also the user switched to, so nothing changes.
    uid_t m_User = geteuid();
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    Preferences::SetInt("int", INT32_MIN);
    // A whole number stored as a float must still be a float after the restart: read as an int
    // below, it gives the default 7 and not 1.
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("fraction", 0.1f);
    // Quotes, a line break, a backslash and a letter beyond ASCII must all survive the trip
    // through JSON, in the key as well as in the value.
    Preferences::SetString("a \"key\"", "12\n\\é");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Open();

    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1.0f);
    EXPECT_EQ(Preferences::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Preferences::GetString("a \"key\""), "12\n\\é");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("int", 7), 7);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
}

TEST_F(PreferencesTest, ForeignValuesReadAsTheDefaultAndAreKept) {
    // The first number does not fit 32 bits, and the next two values have types the store does not
    // offer.
    Files::Write(StoreFile(), R"({"huge": 99999999999, "list": [1], "flag": true, "Coins": 5})");
    Preferences::Open();
    for (const char* key : {"huge", "list", "flag"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;

    // Saving rewrites the file, and must carry along the values that the store could not read as
    // ints.
    SaveCoins(6);
    EXPECT_EQ(OnDisk()["huge"].AsLong(), 99999999999);
    EXPECT_TRUE(OnDisk()["list"].IsArray());
}

TEST_F(PreferencesTest, SavesByItselfUnlessHeld) {
    for (int second = 1; second <= 5; ++second) {
        Preferences::SetInt("Coins", second);  // Further changes must not put the save off.
        RunSeconds(1);
    }
    EXPECT_TRUE(OnDisk().Has("Coins"));

    Preferences::HoldAutoSave(true);
    Preferences::SetInt("Coins", 100);
    RunSeconds(20);
    EXPECT_NE(OnDisk()["Coins"].AsInt(), 100);
    Preferences::HoldAutoSave(false);
    // Once released, the change is written in the very next frame, without a further wait.
    RunFrames(1);
    EXPECT_EQ(OnDisk()["Coins"].AsInt(), 100);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodValuesReturn) {
    SaveCoins(1);
    // The values that return must be those of the latest save. A spare copy that lagged one save
    // behind would give 1 here.
    SaveCoins(1234);
    int number = 0;
    // An empty file, one cut short, one that is no text, and one that is valid JSON but not an
    // object.
    for (const std::string damage : {"", "{\"Coins\": 12", "\xff\xfe garbage", "[1, 2]"}) {
        Files::Write(StoreFile(), damage);
        Preferences::Open();
        ++number;
        EXPECT_EQ(Preferences::GetInt("Coins"), 1234);
        // Opening also puts the good values back into the main file, so the next round starts from
        // a sound one.
        EXPECT_EQ(OnDisk()["Coins"].AsInt(), 1234);
        EXPECT_EQ(CountLogged("preferences.json is damaged"), number);
        // Each damaged file gets the next number, so the earlier ones are kept as they were.
        EXPECT_EQ(Files::Read(DataFolder() / fmt::format("preferences.json.damaged-{}", number)), damage);
    }
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheOldFileAndIsTriedAgain) {
    // The first number is what the file must still hold, the second what memory must keep although
    // the save failed.
    const auto failToSave = [&](int saved, int wanted) {
        Preferences::SetInt("Coins", wanted);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(Preferences::GetInt("Coins"), wanted);
        EXPECT_EQ(OnDisk()["Coins"].AsInt(), saved);
    };
    SaveCoins(1);
    {
        // Even one coin entry is longer than the 8 bytes allowed, so the write itself fails. In
        // the read-only folder below, it is creating or replacing a file that fails.
        const FullDisk full;
        failToSave(1, 2);
    }
    {
        const ReadOnlyFolder readOnly(DataFolder());
        failToSave(1, 3);
    }
    EXPECT_EQ(CountLogged("could not write"), 2);
    EXPECT_FALSE(Files::Exists(DataFolder() / "preferences.json.new"));

    // Nothing was set since the failure, so this succeeds in writing 3 only if the failed save
    // left the change marked as unsaved.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk()["Coins"].AsInt(), 3);
}

TEST_F(PreferencesTest, DamageThatCouldNotBeMovedAtFirstIsStillNotOverwritten) {
    SaveCoins(5);
    Files::Write(StoreFile(), "garbage");
    {
        const ReadOnlyFolder readOnly(DataFolder());
        // The good values can be read here, but the damaged file cannot be moved away yet.
        Preferences::Open();
        EXPECT_EQ(Preferences::GetInt("Coins"), 5);
    }
    // The first save that can write must set the garbage aside before it replaces the file.
    SaveCoins(6);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged-1"), "garbage");
}

TEST_F(PreferencesTest, AFifoInTheStoresPlaceIsSetAsideUnopened) {
    SaveCoins(1234);
    fs::remove(StoreFile());
    ASSERT_EQ(mkfifo(StoreFile().c_str(), 0600), 0);
    Preferences::Open();  // Opening a FIFO to read waits for someone to write.
    EXPECT_EQ(Preferences::GetInt("Coins"), 1234);
    EXPECT_EQ(OnDisk()["Coins"].AsInt(), 1234);
    EXPECT_EQ(CountLogged("preferences.json: it is not a regular file"), 1);

    const fs::path fifo = DataFolder() / "preferences.json.damaged-1";
    EXPECT_TRUE(fs::is_fifo(fifo));
    // Neither reading nor appending may block on a FIFO; both must refuse at once. Reading a
    // folder is refused too.
    EXPECT_EQ(Files::Read(fifo), std::nullopt);
    EXPECT_FALSE(Files::Append(fifo, "one\n"));  // Opening it to write waits for a reader.
    EXPECT_EQ(Files::Read(DataFolder()), std::nullopt);
}

TEST_F(PreferencesTest, ASaveNeverGoesThroughALinkLeftAtItsTemporaryName) {
    const TemporaryFolder outside;
    const fs::path aside = DataFolder() / "preferences.json.new";
    const fs::path kept = outside.Path() / "kept", missing = outside.Path() / "missing";
    ASSERT_TRUE(Files::Write(kept, "untouched"));
    int coins = 0;
    // One link leads to a file that could be overwritten, the other to a name that does not exist,
    // where opening through the link could create a file.
    for (const fs::path& target : {kept, missing}) {
        SCOPED_TRACE(target.string());
        fs::create_symlink(target, aside);
        // A new number each round, so there is always a change to save.
        SaveCoins(++coins);
        EXPECT_EQ(OnDisk()["Coins"].AsInt(), coins);
        EXPECT_FALSE(fs::is_symlink(StoreFile()));
        // Asks about the link itself. A plain check would follow it and report the dangling one as
        // absent even if it were still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
    }
    EXPECT_EQ(Files::Read(kept), "untouched");
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(PreferencesTest, AnAppendNeverGoesThroughALinkLeftInTheFilesPlace) {
    const TemporaryFolder outside;
    const fs::path file = DataFolder() / "analytics.jsonl";
    const fs::path kept = outside.Path() / "kept", missing = outside.Path() / "missing";
    ASSERT_TRUE(Files::Write(kept, "untouched"));
    for (const fs::path& target : {kept, missing}) {
        SCOPED_TRACE(target.string());
        fs::create_symlink(target, file);
        // An append has to keep what the file holds, so it refuses the link and leaves it in
        // place, where a save replaces what is at its temporary name.
        EXPECT_FALSE(Files::Append(file, "{}\n"));
        EXPECT_TRUE(fs::is_symlink(file));
        // Removes the link and not its target, which frees the name for the next round.
        fs::remove(file);
    }
    EXPECT_EQ(Files::Read(kept), "untouched");
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(PreferencesTest, AReadRefusesAFileLongerThanItTakes) {
    const fs::path file = DataFolder() / "long";
    ASSERT_TRUE(Files::Write(file, "0123456789"));
    // The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9.
    EXPECT_EQ(Files::Read(file, 10), "0123456789");
    EXPECT_EQ(Files::Read(file, 9), std::nullopt);
    EXPECT_TRUE(WasLogged("long: it is longer than 9 bytes"));
    // The system's own files say they are empty, and are cut off as they are read.
    EXPECT_EQ(Files::Read("/proc/self/status", 9), std::nullopt);
}

TEST_F(PreferencesTest, AFailedAppendLeavesNoHalfRecord) {
    const fs::path file = DataFolder() / "lines";
    ASSERT_TRUE(Files::Append(file, "one\n"));
    // The file already has 4 of the 8 bytes allowed, so the system can take 4 of the next 14
    // before it fails. Those 4 must be cut off again.
    const FullDisk full;
    EXPECT_FALSE(Files::Append(file, "a longer line\n"));
    EXPECT_EQ(Files::Read(file), "one\n");
}

/// Large enough that writing it takes several steps, and different for every state.
std::string Filling(int state) {
    // State 30, for example, gives 20000 + 2 * 3000 = 26000 times the letter 'e'. Neighbouring
    // states differ in both length and letter, so a mixture of two saves cannot pass for either.
    return std::string(20'000 + state % 7 * 3000, static_cast<char>('a' + state % 26));
}

// Runs in the forked child and leaves only by being killed or by _exit, which skips the exit
// handlers and buffers copied from the parent. It continues from the state that the parent last
// opened.
[[noreturn]] void SaveUntilKilled(volatile int& lastSaved) {
    for (int state = Preferences::GetInt("state") + 1;; ++state) {
        Preferences::SetInt("state", state);
        Preferences::SetString("filling", Filling(state));
        if (!Preferences::Save()) _exit(1);
        // Noted only after the save has succeeded, so a kill between the two leaves the disk one
        // state ahead of this number.
        lastSaved = state;
    }
}

TEST_F(PreferencesTest, SurvivesBeingKilledWhileSaving) {
    // Shared memory stays common to both processes after a fork, so the parent sees the child's
    // progress and keeps it after the kill. It starts as zero.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    volatile int& lastSaved = *static_cast<int*>(shared);

    for (int round = 0; round < 200; ++round) {
        const int before = lastSaved;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(lastSaved);
        // Waits for one finished save, so that each round makes progress. The check inside returns
        // 0 while the child runs, and anything else means that it ended by itself.
        while (lastSaved == before) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child could not save";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Up to 4 ms more, different each round, so that the kills fall at many points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 4000)));
        kill(child, SIGKILL);
        // Waits until the child is really gone; it must not be writing still when the parent opens
        // the store.
        waitpid(child, nullptr, 0);

        Preferences::Open();
        const int state = Preferences::GetInt("state");
        // Either the last save noted, or the one after it if that was completed but not yet noted.
        // If 12 was noted, 12 and 13 are right, while 11 would be a lost save.
        ASSERT_TRUE(state == lastSaved || state == lastSaved + 1) << "round " << round;
        ASSERT_TRUE(Preferences::GetString("filling") == Filling(state)) << "round " << round;
    }
    EXPECT_TRUE(Complaints().empty()) << "neither file may ever be found damaged";
}

}  // namespace
