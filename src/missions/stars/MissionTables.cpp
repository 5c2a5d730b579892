/// The star missions, the ranks and the missions' texts.

#include "missions/stars/Mission.h"
#include "platform/core/Strings.h"
#include "player/state/GameData.h"

namespace {

// Counted from 1 like the rank names, so it covers indices 0 to 34 of the finished list.
constexpr int LastMultiplierRank = 35;

// A run of neighbouring ranks with the same stars and coins. It begins right after the band before
// it and includes lastRank, counted from 1.
struct RankBand {
    int lastRank, stars, coins;
};

// Must stay in rising order of lastRank, since a band that ends no higher than the one before adds
// no ranks. The first gives ranks 1 and 2 at 3 stars each, so passing both takes 6 stars; the
// second gives ranks 3 and 4 at 4 stars each. The final lastRank, 99, is also the number of ranks.
constexpr RankBand RankBands[] = {
    {2, 3, 200},    {4, 4, 200},    {5, 4, 400},    {8, 5, 400},    {9, 6, 400},    {11, 6, 600},
    {14, 7, 600},   {17, 8, 800},   {19, 9, 800},   {20, 9, 1000},  {23, 10, 1000}, {24, 11, 1000},
    {26, 11, 1200}, {29, 12, 1200}, {32, 13, 1400}, {34, 14, 1400}, {35, 15, 1500}, {95, 15, 1500},
    {96, 20, 1500}, {97, 25, 1500}, {98, 30, 1500}, {99, 30, 9999},
};

// The order matters, because the slots store positions in this list: moving or inserting a row
// makes a saved index point to another mission. New rows are best added at the end. The names
// matter too, as they form the store keys for progress, tier and completion, so they must be
// unique, and renaming one loses its saved state. Positions 0, 1 and 2 are also what empty slots
// start with.
std::vector<Mission> BuildMissions() {
    using enum MissionType;
    // Names for the two flags in each row. OneRun missions lose unfinished progress when one-run
    // missions are reset, while AllRuns ones add up across runs. Loops lets a mission be drawn
    // again after its last tier, and Ends retires it there.
    constexpr bool OneRun = true, AllRuns = false, Loops = true, Ends = false;
    // Held in 64 bits so that the products below can't overflow: a factor of 5000 would already
    // take m * 500000 to 2.5 billion, past the range of int. The constructor brings each goal back
    // down to int.
    const std::int64_t m = GameData::ScoreMultipluerNoDouble();
    return {
        {"Default", CollectCoins, OneRun, Loops, {}},
        {"Mission 1", ChangeLanes, OneRun, Loops, {2, 4, 6, 8}},
        {"Mission 6", CollectCoins, OneRun, Loops, {300, 400, 500, 600}},
        {"Mission 27", Jumps, OneRun, Loops, {25, 50, 75, 100}},
        {"Mission 2", GainPoints, OneRun, Loops, {5000, 10000, 20000, 40000}},
        {"Mission 3", GrindForSeconds, OneRun, Ends, {10, 15, 20, 25}},
        {"Mission 4", GrindForSeconds, AllRuns, Loops, {30, 60, 90, 120}},
        {"Mission 5", CollectCoins, AllRuns, Loops, {500, 1000, 2500, 5000}},
        {"Mission 7", UseHelmet, AllRuns, Loops, {5, 10, 15, 20}},
        {"Mission 8", UseHelmet, OneRun, Loops, {2, 4, 6, 8}},
        {"Mission 11", PickupWithMagnet, OneRun, Loops, {100, 200, 300, 400}},
        {"Mission 12", PickupWithMagnet, AllRuns, Loops, {2000, 4000, 6000, 8000}},
        {"Mission 14", GainPoints, OneRun, Loops, {m * 5000, m * 10000, m * 40000, m * 120000}},
        {"Mission 15", GainPoints, AllRuns, Loops, {m * 25000, m * 50000, m * 200000, m * 500000}},
        {"Mission 16", GainPointsWithMultiplier, AllRuns, Loops, {m * 5000, m * 10000, m * 50000, m * 100000}},
        {"Mission 17", GainPointsWithMultiplier, OneRun, Loops, {m * 1000, m * 2000, m * 10000, m * 15000}},
        {"Mission 18", GoThroughTunnel, OneRun, Loops, {2, 4, 6, 8}},
        {"Mission 19", GoThroughTunnel, AllRuns, Loops, {5, 10, 20, 25}},
        {"Mission 21", PurchaseAndUseSuperBoost, AllRuns, Loops, {1, 5, 10, 15}},
        {"Mission 22", PurchaseAndUseDeathRocket, AllRuns, Loops, {1, 5, 10, 15}},
        {"Mission 23", PurchaseAnItem, AllRuns, Loops, {1, 10, 15, 20}},
        {"Mission 24", CrossBrokenBridge, AllRuns, Loops, {2, 5, 10, 15}},
        {"Mission 25", CrossBrokenBridge, OneRun, Loops, {1, 2, 3, 4}},
        {"Mission 26", Jumps, AllRuns, Loops, {50, 100, 200, 300}},
        {"Mission 28", Slide, AllRuns, Loops, {50, 100, 200, 300}},
        {"Mission 29", Slide, OneRun, Loops, {25, 50, 750, 100}},
        {"Mission 30", HitMegaRamp, AllRuns, Loops, {1, 3, 5, 10}},
        {"Mission 31", PlayGame, AllRuns, Loops, {5, 10, 15, 20}},
        {"Mission 35", Revive, AllRuns, Loops, {1, 5, 7, 10}},
        {"Mission 37", DoubleJump, OneRun, Loops, {10, 20, 30, 40}},
        {"Mission 38", DoubleJump, AllRuns, Loops, {25, 50, 100, 200}},
        {"Mission 39", PickUpPowerup, AllRuns, Loops, {10, 25, 50, 100}},
        {"Mission 40", PickUpPowerup, OneRun, Loops, {5, 10, 20, 30}},
        {"Mission 41", CollectCoinsWithGlider, OneRun, Loops, {35, 50, 70, 100}},
        {"Mission 42", CollectCoinsWithGlider, AllRuns, Loops, {200, 500, 1000, 2500}},
        {"Mission 43", Spring, OneRun, Loops, {5, 10, 15, 20}},
        {"Mission 44", Spring, AllRuns, Loops, {20, 40, 60, 80}},
        {"Mission 45", ChangeLanes, OneRun, Loops, {20, 50, 75, 200}},
        {"Mission 46", ChangeLanes, AllRuns, Loops, {100, 250, 500, 1000}},
    };
}

// Expands the bands into one entry per rank, so that the entry at index i is rank i + 1.
std::vector<Mission::Rank> BuildRanks() {
    std::vector<Mission::Rank> ranks;
    for (const RankBand& band : RankBands) {
        // The size of the list tells where the last band ended. After the first band it is 2, so
        // the second starts at rank 3 and stops at 4.
        for (int number = static_cast<int>(ranks.size()) + 1; number <= band.lastRank; ++number) {
            // Compares the number counted from 1, so rank 35 still raises the multiplier and rank
            // 36 is the first that doesn't.
            const auto reward =
                number <= LastMultiplierRank ? Mission::RankRewards::Multiplier : Mission::RankRewards::MysteryBox;
            ranks.push_back({fmt::format("RANK {}", number), band.stars, band.coins, reward});
        }
    }
    return ranks;
}

// Gives the sentence without its ending, which the caller adds, so the texts carry no full stop.
std::string GoalText(MissionType type, int goal) {
    using enum MissionType;
    // Built once, on the first call. A text may do without the {} mark, as the "Ride As" ones do,
    // and then the goal isn't shown.
    static const std::map<MissionType, std::string_view> texts{
        {CollectCoins, "Collect {} coins"},
        {RunDistance, "Ride {} meters"},
        {GainPoints, "Score {} points"},
        {GainPointsWithMultiplier, "Score {} points with 2X multiplier"},
        {Jumps, "Jump {} times"},
        {PlayGame, "Ride {} times"},
        {PickupWithMagnet, "Collect {} coins with Magnet Powerup"},
        {PickupWithCoinMultiplier, "Collect {} coins with Coin Multiplier Powerup"},
        {SecondsInClouds, "Spend {} seconds Gliding"},
        {GrindForSeconds, "Spend {} seconds Grinding"},
        {DistanceWithoutPowerup, "Ride {} meters without collecting a Powerup"},
        {DistanceWithoutCoins, "Ride {} meters without collecting any Coins"},
        {DistanceWithBMX, "Ride {} meters on BMX"},
        {DistanceWithChopper, "Ride {} meters on Chopper"},
        {UseHelmet, "Use {} Boards(s)"},
        {PickupWithGlider, "Collect {} coins whilst Gliding"},
        {HitMegaRamp, "Jump off {} Mega Ramp(s)"},
        {GoThroughTunnel, "Go over/through {} tunnels"},
        {CrossBrokenBridge, "Cross {} Broken Bridge(s)"},
        {PurchaseAndUseSuperBoost, "Use {} Super Boost(s)"},
        {PurchaseAndUseDeathRocket, "Use {} Bonus Blast(s)"},
        {PurchaseAnItem, "Purchase {} Item(s) from the Shop"},
        {VisitPark, "Visit the Park {} times"},
        {GainRank, "Gain {} Rank(s)"},
        {Revive, "Revive {} Times"},
        {DoubleJump, "Double Jump {} Times"},
        {PickUpPowerup, "Pick Up {} Powerups"},
        {CollectCoinsWithGlider, "Collect {} Coins Whilst Gliding"},
        {Spring, "Bounce Off {} Spring(s)"},
        {ChangeLanes, "Change Lanes {} Time(s)"},
        {Slide, "Slide (swipe down) {} Time(s)"},
        {RideAsMax, "Ride As Sophie"},
        {RideAsAmy, "Ride As Emily"},
        {RideAsJosh, "Ride As Camilla"},
        {RideAsLeon, "Ride As Leon"},
        {RideAsNinja, "Ride As Ninja"},
        {RideAsZeke, "Ride As Zeke"},
        {RideAsCharlie, "Ride As Charlie"},
        {RideAsRoboy, "Ride As Roboy"},
        {BeatFriendsScore, "Beat {} Friends Score(s)"},
        {ShareOnFacebook, "Share Score On Facebook"},
        {NoMoreMissions, "More Missions Coming Soon"},
    };
    const auto text = texts.find(type);
    // A type without a text still gets a readable line: its number, then the goal in units. Add a
    // text above whenever a mission uses a new type.
    if (text == texts.end()) return fmt::format("{}: {} units", static_cast<int>(type), goal);
    // The text is looked up at run time, so the mark is replaced by hand instead of through
    // fmt::format, which wants a format string known at compile time.
    return Strings::Replace(text->second, "{}", Strings::Grouped(goal));
}

}  // namespace

// Built on the first call, which also fixes the multiplier used in the rows above. Callers keep
// pointers and references to the missions, so the vector must not grow or shrink afterwards.
std::vector<Mission>& Mission::OneStarMissions() {
    static std::vector<Mission> missions = BuildMissions();
    return missions;
}

// Also built on first use and then constant, so a reference to a rank stays valid while
// CurrentRank moves on, as AddStar relies on.
const std::vector<Mission::Rank>& Mission::Ranks() {
    static const std::vector<Rank> ranks = BuildRanks();
    return ranks;
}

// Describes the present tier, so it must be called before the mission advances if the text is to
// name the goal just met. The first tier of "Mission 1" reads "Change Lanes 2 Time(s) in one run."
std::string Mission::GenerateDescriptionFromMission(const Mission& mission) {
    return GoalText(mission.Type(), mission.Goal()) + (mission.m_OneRun ? " in one run." : ".");
}
