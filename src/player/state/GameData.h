#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "player/state/GameState.h"

struct QLTile;
class stCell;
enum class enCellSubTheme;
enum class enCellTheme;
enum class enCellType;

/// The state of the run, shared by gameplay and menus. Coins, score and distance are added through the functions here,
/// which also feed the missions. A timer is active while it is above 0.
class GameData {
public:
    static constexpr int VideoGemReward = 1;
    static constexpr int VideoCoinReward = 1000;
    static constexpr int TwitterReward = 750;
    static constexpr int FacebookReward = 750;
    static constexpr float CoinSpawnTime = 0.65f;

    // Mode
    static inline ::GameState GameState = ::GameState::MainMenu;
    /// Stops the runner, the coins and the cells without leaving Playing.
    static inline bool IsPaused = false;
    /// A timed camera move is holding the runner.
    static inline bool InCutscene = false;
    static inline bool IsInvincible = false;
    static inline bool JustRun = false;

    // Where the runner is
    static inline std::shared_ptr<stCell> PlayerCurrentCell;
    /// How far along its cell, from 0 to 1.
    static inline float PlayerTimer = 0;
    static inline Vec3 PlayerPosition;
    static inline float CameraZRotation = 0;

    // Speeds, in cells a second
    static float PlayerRunSpeed;
    /// What the speed returns to after a fast or slow lane.
    static float UnaffectedPlayerRunSpeed;
    /// Chooses the segments; boosts don't change it.
    static float PlayerSpawnSpeed;
    /// A fast or slow lane owns the speed, and has done for `speedTime`.
    static inline bool SpeedOverride = false;
    static inline float speedTime = 0;
    /// A factor on vertical motion.
    static inline float HelicopterMod = 1;
    /// A factor on the speed of clips.
    static inline float UpdateTimeMultiplier = 1;

    // The track
    static inline enCellTheme CurrentTheme{};
    static inline enCellSubTheme CurrentSubTheme{};
    /// The tiles still to be built into cells.
    static inline std::vector<std::shared_ptr<QLTile>> TileSpawnList;
    static inline std::vector<enCellType> TileForceSpawnList;
    static inline float ThemeChangeTimer = 30;
    static inline float tileOffsetY = 0;
    static inline bool SpawnFlightTiles = false, SpawnFlightTiles2 = false, SpawnBoostTiles = false;
    static inline int ChavsHit = 0, ChavsSpawned = 0, ChavsAboutToSpawn = 0, ChavTilesRemaining = 0;
    static inline float ChavTimeUntilAvailable = 10;

    // The tutorial
    /// The swipe it waits for: 0 left, 1 right, 2 up, 3 down.
    static inline int tutorialSection = 0;
    static inline float TutorialSpeed = 1;

    // This run
    static inline float ScoreThisRun = 0;
    static inline bool ScoreChanged = false;
    static inline bool HitHighscore = false;
    static inline int CoinsCollectedOnRun = 0;
    static inline std::string CoinHUDString;
    static inline int CoinsMissed = 0;
    static inline int DistanceThisRun = 0;
    static inline int PowerupsCollected = 0;
    static inline int BoardsUsedOnRun = 0;
    static inline int CharacterUsedOnRun = 0, CharacterCostumeUsedOnRun = 0, BikeUsedOnRun = 0,
                      BikeCostumeUsedOnRun = 0;
    static inline float MysteryBoxChance = 0;
    static inline bool GotMysteryBoxThisRun = false;
    static inline bool UnlockedSanta = false;
    static inline bool HasSeenDeathScreenThisRun = false;

    // Multipliers
    static inline int InnerScoreMultiplier = 1;
    static inline int PickupMultipier = 1;
    static inline int CoinMultiplier = 1;
    static inline bool HasDoubleCoinsUpgrade = false;

    // Power-ups and boosts
    static inline float MagnetTimeRemaining = -10000;
    static inline float CoinMultiplierTimeRemaining = -10000;
    static inline float ScoreMultiplierTimeRemaining = -10000;
    static inline float DoubleJumpTimeRemaining = -1000;
    /// The hoverboard shield.
    static inline float HelmetTimeRemaining = 0;
    static inline bool CanUseHelmet = true;
    static inline bool IsBoosting = false;
    static inline float BoostingTimeRemaining = -100;
    /// Asks for the super boost, which the runner starts in its next step.
    static inline bool IsSuperBoosting = false;
    static inline float SuperBoostTime = 0;
    static inline bool IsScoreBoosting = false;
    /// The next crash launches the death rocket instead of ending the run.
    static inline bool ShouldDeathRocket = false;
    static inline bool DeathRocketUsedThisRun = false;
    static inline bool CanUpdateGlider = true;
    /// A glide lasts BaseGlider seconds, plus GliderPower times the length for GliderLevel.
    static inline float BaseGlider = 5, GliderPower = 0;
    static inline int GliderLevel = 0, MagnetLevel = 0, DoubleJumpLevel = 0, ScoreDoublerLevel = 0, BoostLevel = 0;

    // Revives
    static inline bool IsResurrectionActive = false, IsSuperResurrectionActive = false;
    static inline float ResurrectionTimeLeft = 0, ResurrectionCooldownLeft = 0;
    static inline int ResurrectionsThisRun = 0, BoughtResurrectionsThisRun = 0;
    static inline int RevivesToUse = 0;

    // Between runs
    static inline int NumberOfRuns = 0, SavedNumberOfRuns = 0;
    static inline int BestScore = 0, BestScoreWeekly = 0;
    static inline int CurrentBikeCostume = 0, CurrentGliderCostume = 0;
    /// Mirrors of the profile's balances; the first is copied when the main scene is assembled.
    static inline int CharacterTokens = 0, CurrencyThree = 0;
    static inline float OptionSensitivity = 0, OptionMusicVolume = 0, OptionSoundVolume = 0;
    static inline bool NotificationsEnabled = false;
    static inline bool WatchingVid = false, JustShownAd = false;
    static inline bool hasDownloadedRemoteConfig = false;
    static inline int DeviceQuality = 0;

    /// Applies the coin doubler and the coin multiplier.
    static void AddCoinsToRun(int coins);
    static void AddDistanceToRun(int dist);
    /// Applies the multipliers; counts nothing while the HUD shows a tutorial arrow.
    static void AddScoreToRun(float score);
    static void AddToTotalChavs(int amount);

    static int ScoreMultiplier();
    /// Without the pickup and the score boost.
    static int ScoreMultipluerNoDouble();
    static void SetScoreMultiplier(int value) { InnerScoreMultiplier = value; }
    static void SetScoreMultipluerNoDouble(int value) { InnerScoreMultiplier = value; }

    static void LoadSavedData();
    /// Clears the totals at the start of a run. The power-up timers are cleared by the runner at a run's end.
    static void ResetData();

    /// Both go by the date on which they were first asked.
    static bool ChristmasTime();
    static int DaysRemainOfChristmas();
};
