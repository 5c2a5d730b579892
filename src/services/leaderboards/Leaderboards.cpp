/*
 * Asks the leaderboard server for the player's data and three boards, and posts new scores. Each
 * board request clears its lists and its Got flag, awaits RequestBoard, then sorts what it took
 * and sets the flag last, so a reader that sees the flag set finds finished lists. RequestBoard
 * also updates the server time and the next reset, which all boards share.
 */
#include "services/leaderboards/Leaderboards.h"

#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "profile/QLAppConstants.h"
#include "services/leaderboards/KTNetwork.h"

namespace {

using Score = Leaderboards::Score;

constexpr std::array FakePlayerNames{"Player", "Pal", "Friend", "Homie", "Mate", "Homeboy", "Homegirl", "Buddy"};
constexpr std::array SilentErrors{0, 10001, 10002, 20001, 20002, 50001, 50002};
// Counted as DayOfWeek does, with Sunday as 0.
constexpr int Monday = 1;
constexpr int ResetHour = 7;
constexpr float AllTimePause = 0.5f;

std::string appBackendURL() {
    return QLAppConstants::AppPHPBackendURL().value_or("");
}

// The friend lists are left out by the ending of their keys, so a new list field needs the same
// `_friends` ending to be covered. Empty values are still sent.
void AddIdentity(KTNetwork& request, const Leaderboards::Identity& who, bool withFriends) {
    const HttpFields fields{
        {"fb_id", who.FacebookID},   {"fb_token", who.FacebookAccessToken},   {"fb_friends", who.FacebookFriendsCSV},
        {"gp_id", who.GooglePlayID}, {"gp_token", who.GooglePlayAccessToken}, {"gp_friends", who.GooglePlayFriendsCSV},
        {"gc_id", who.GameCenterID}, {"gc_data", who.GameCenterData},         {"gc_friends", who.GameCenterFriendsCSV},
        {"version", who.Version},
    };
    for (const auto& [key, value] : fields) {
        if (withFriends || !key.ends_with("_friends")) request.AddKeyValue(key, value);
    }
}

/// Absent, with a log line, when the reply is no JSON object.
Json ParseReply(const std::string& text) {
    try {
        Json reply = Json::Parse(text);
        if (reply.IsObject()) return reply;
        Log::Warning("KTNetwork: the reply cannot be read: it is no object");
    } catch (const JsonError& error) {
        Log::Warning("KTNetwork: the reply cannot be read: {}", error.what());
    }
    return {};
}

/// Takes the player's own entry and those known through Facebook. A name is shown on one row, so it loses any line
/// break or other control character that the server put in it.
void Take(const Json& entry, Leaderboards::MedalTypes tier, std::vector<Score>& list) {
    Score score{Strings::WithoutControls(entry["name"].AsText()),
                entry["id"].AsText(),
                static_cast<Leaderboards::PlatformTypes>(entry["platform"].AsInt()),
                entry["score"].AsFloat(),
                static_cast<Leaderboards::RelationshipTypes>(entry["who"].AsInt()),
                tier};
    // The player's own entry is kept on any platform: platform 2 with `who` 1 stays, while
    // platform 2 with `who` 2, a friend, is dropped.
    const bool isPlayer = score.who == Leaderboards::RelationshipTypes::CurrentUser;
    if (!isPlayer && score.platform != Leaderboards::PlatformTypes::Facebook) return;
    // Tested after the control characters are gone, so a name made up of nothing else also gets a
    // substitute. The pick is random and may differ at the next fetch.
    if (score.name.empty()) score.name = isPlayer ? "Me" : Random::Pick(FakePlayerNames);
    list.push_back(std::move(score));
}

// Stable, so equal scores keep the order in which they were added.
void SortByScore(std::vector<Score>& list) {
    std::ranges::stable_sort(list, std::greater(), &Score::score);
}

// Takes the request by value, which keeps it alive inside the routine until the post has ended;
// the local one in AddScore is gone long before.
Routine Post(KTNetwork request) {
    co_await request.PostRequest();
}

}  // namespace

Leaderboards& Leaderboards::Instance() {
    static Handle<Leaderboards> instance;
    if (!instance) instance = &SceneObject::Create("KTLeaderboardsManager").Add<Leaderboards>();
    return *instance;
}

void Leaderboards::LoadPlayerData() {
    StartRoutine(RequestPlayerData());
}

void Leaderboards::GetWeeklyScores(const Identity& identity) {
    // Without the stop, two requests under way would both append to the same lists after clearing
    // them, and entries would show twice.
    WeeklyBoardCoRo.Stop();
    WeeklyBoardCoRo = StartRoutine(RequestWeekly(identity));
}

void Leaderboards::GetFriendsScores(const Identity& identity) {
    // Stopped first for the same reason as the weekly request.
    FriendsBoardCoRo.Stop();
    FriendsBoardCoRo = StartRoutine(RequestFriends(identity));
}

void Leaderboards::GetAllTimeScores(const Identity& identity) {
    StartRoutine(RequestAllTime(identity));
}

void Leaderboards::AddScore(const std::string& Name, const Identity& identity, int score) {
    KTNetwork request(appBackendURL(), "/scores/add");
    request.AddKeyValue("name", Name);
    AddIdentity(request, identity, false);
    request.AddKeyValue("score", std::to_string(score));
    StartRoutine(Post(std::move(request)));
}

// KTNetwork serves only to build the address here, as this is a GET without a form. When the
// request fails or the reply cannot be read, the earlier id, rank and date stay.
Routine Leaderboards::RequestPlayerData() {
    const HttpRequest request = Http::Get(KTNetwork(appBackendURL(), "/me").GetBaseURL());
    co_await request.Finished();
    if (!request.Succeeded()) co_return Log::Info("KTNetwork: LoadPlayerData Error: {}", request.Error());
    const Json reply = ParseReply(request.Body());
    if (!reply.Exists()) co_return;
    HandleSilentError(reply["gcode"].AsInt());
    userId = reply["player_id"].AsText();
    rank = reply["rank"].AsInt();
    date = reply["date"].AsInt();
}

// The identity is a copy, because the caller's object may be gone when the routine resumes. A
// readable reply without "scores" gives an empty array instead of an absent value, which lets
// callers tell an empty board from a failed request.
Routine Leaderboards::RequestBoard(std::string path, Identity identity, std::shared_ptr<Json> scores) {
    KTNetwork request(appBackendURL(), path);
    AddIdentity(request, identity, true);
    co_await request.PostRequest();
    if (request.HasError()) co_return Log::Error("KTNEWTWORK: {} failed", path);
    // The response can be dereferenced because PostRequest fills it whenever it reports no error.
    const Json reply = ParseReply(*request.GetResponse());
    if (!reply.Exists()) co_return;
    // Must be set first, since GetResetTime counts from it.
    Time = reply["t"].AsInt();
    ResetTime = GetResetTime();
    *scores = reply.Has("scores") ? reply["scores"] : Json::Array();
}

std::vector<Leaderboards::WeeklyScore>& Leaderboards::TierList(MedalTypes tier) {
    // The position in this array is the value of the tier, from None at 0 to Diamond at 5, so the
    // order must follow MedalTypes.
    const std::array lists{&UnrankedWeeklyScores, &BronzeWeeklyScores,   &SilverWeeklyScores,
                           &GoldWeeklyScores,     &PlatinumWeeklyScores, &DiamondWeeklyScores};
    return *lists[static_cast<size_t>(tier)];
}

Routine Leaderboards::RequestWeekly(Identity identity) {
    auto tiers = EnumValues<MedalTypes>();
    // From Diamond down, which also decides the order in which the tiers join the overall list.
    std::ranges::reverse(tiers);
    GotWeeklyScores = false;
    OverallWeeklyScore.clear();
    for (const MedalTypes tier : tiers) TierList(tier).clear();

    const auto scores = std::make_shared<Json>();
    co_await RequestBoard("/scores/weekly", identity, scores);
    // Leaves the lists empty and the flag false.
    if (!scores->Exists()) co_return;
    for (const MedalTypes tier : tiers) {
        const auto& entries = (*scores)[std::to_string(static_cast<int>(tier))].Items();
        // The three lowest tiers are read without their last entry; the server's format may rely on that.
        const size_t skipped = tier <= MedalTypes::Silver ? 1 : 0;
        // Adding to the index instead of subtracting from the size avoids wrapping below zero on
        // an empty tier. With three entries, Bronze takes the first two and Gold takes all three.
        for (size_t index = 0; index + skipped < entries.size(); ++index) Take(entries[index], tier, TierList(tier));
        OverallWeeklyScore.insert(OverallWeeklyScore.end(), TierList(tier).begin(), TierList(tier).end());
    }
    SortUsersWeeklyScore();
    GotWeeklyScores = true;
}

Routine Leaderboards::RequestFriends(Identity identity) {
    FriendsScores.clear();
    GotFriendsScores = false;
    const auto scores = std::make_shared<Json>();
    co_await RequestBoard("/scores/friends", identity, scores);
    for (const Json& entry : scores->Items()) Take(entry, MedalTypes::None, FriendsScores);
    SortFriendsScore();
    // True for an empty board as well, as long as a readable reply came.
    GotFriendsScores = scores->Exists();
}

Routine Leaderboards::RequestAllTime(Identity identity) {
    OverallScores.clear();
    GotAllTimeScores = false;
    const auto scores = std::make_shared<Json>();
    co_await RequestBoard("/scores/all_time", identity, scores);
    for (const Json& entry : scores->Items()) {
        if (entry["platform"].AsInt() == static_cast<int>(PlatformTypes::Facebook)) co_await Seconds(AllTimePause);
    }
    SortUserAllTImeScore();
    GotAllTimeScores = scores->Exists();
}

void Leaderboards::SortUsersWeeklyScore() {
    for (const MedalTypes tier : EnumValues<MedalTypes>()) SortByScore(TierList(tier));
    // Entries of equal score stay in the order of their tiers, so Diamond comes before Platinum.
    SortByScore(OverallWeeklyScore);
}

void Leaderboards::SortFriendsScore() {
    SortByScore(FriendsScores);
}

void Leaderboards::SortUserAllTImeScore() {
    SortByScore(OverallScores);
}

DateTime Leaderboards::GetResetTime() const {
    return GetNextWeekday(Clock::UnixEpoch().AddSeconds(Time), Monday);
}

DateTime Leaderboards::GetNextWeekday(DateTime start, int day) {
    // Adding 7 keeps the remainder from going negative. From a Wednesday (3) to Monday (1) it is
    // (1 - 3 + 7) % 7 = 5 days.
    const DateTime thisWeek = start.Date().AddDays((day - start.DayOfWeek() + 7) % 7).AddHours(ResetHour);
    // On the wanted day itself the distance is 0, so the hour decides: Monday 06:00 gives 07:00
    // the same day, 07:00 gives itself, and 08:00 gives the Monday after.
    return thisWeek < start ? thisWeek.AddDays(7) : thisWeek;
}

// Only logs, and only for the listed codes; the caller goes on reading the reply either way.
void Leaderboards::HandleSilentError(int ErrorCode) {
    if (std::ranges::count(SilentErrors, ErrorCode) > 0) Log::Info("Silent Error: {}", ErrorCode);
}
