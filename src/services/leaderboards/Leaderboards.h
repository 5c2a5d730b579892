#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/scene/Component.h"

/// The client of the leaderboard server. A request that fails is logged, and leaves its board empty and not received.
class Leaderboards : public Component {
public:
    enum class MedalTypes { None, Bronze, Silver, Gold, Platinum, Diamond };
    enum class PlatformTypes { Facebook = 1, GooglePlay, GameCenter };
    enum class RelationshipTypes { Stranger, CurrentUser, Friend };

    struct Score {
        std::string name, ID;
        PlatformTypes platform{};
        float score = 0;
        RelationshipTypes who{};
        /// On the weekly board, its tier.
        MedalTypes key{};
    };
    using WeeklyScore = Score;
    using FriendsScore = Score;
    using OverallScore = Score;

    /// Who is asking, on each of the three networks.
    struct Identity {
        std::string FacebookID, FacebookAccessToken, FacebookFriendsCSV;
        std::string GooglePlayID, GooglePlayAccessToken, GooglePlayFriendsCSV;
        std::string GameCenterID, GameCenterData, GameCenterFriendsCSV;
        std::string Version;
    };

    /// Made on first use, in the scene of the moment.
    static Leaderboards& Instance();
    static void Instantiate() { Instance(); }

    /// Each is sorted by score, highest first.
    std::vector<WeeklyScore> DiamondWeeklyScores, PlatinumWeeklyScores, GoldWeeklyScores, SilverWeeklyScores,
        BronzeWeeklyScores, UnrankedWeeklyScores;
    std::vector<WeeklyScore> OverallWeeklyScore;
    std::vector<FriendsScore> FriendsScores;
    /// No entry of the all-time board is kept.
    std::vector<OverallScore> OverallScores;
    bool GotAllTimeScores = false, GotWeeklyScores = false, GotFriendsScores = false;

    /// The server's clock at the last reply, in seconds since 1970, and the next weekly reset after it in UTC.
    int Time = 0;
    DateTime ResetTime;

    std::string userId;
    int rank = 0, date = 0;

    void LoadPlayerData();
    /// These two drop their earlier request if it is still under way.
    void GetWeeklyScores(const Identity& identity);
    void GetFriendsScores(const Identity& identity);
    void GetAllTimeScores(const Identity& identity);
    void AddScore(const std::string& Name, const Identity& identity, int score);

    DateTime GetResetTime() const;
    /// The first 07:00 on that day of the week (Sunday is 0) that is not before `start`.
    static DateTime GetNextWeekday(DateTime start, int day);
    static void HandleSilentError(int ErrorCode);

private:
    Routine RequestPlayerData();
    /// Leaves `scores` absent when there is no reply that can be read.
    Routine RequestBoard(std::string path, Identity identity, std::shared_ptr<Json> scores);
    Routine RequestWeekly(Identity identity);
    Routine RequestFriends(Identity identity);
    Routine RequestAllTime(Identity identity);
    std::vector<WeeklyScore>& TierList(MedalTypes tier);
    void SortUsersWeeklyScore();
    void SortFriendsScore();
    void SortUserAllTImeScore();

    RoutineHandle WeeklyBoardCoRo, FriendsBoardCoRo;
};
