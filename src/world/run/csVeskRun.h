#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/Template.h"
#include "world/obstacles/VKObstacleType.h"
#include "world/pickups/PowerUpType.h"
#include "world/track/stCell.h"

class FernwayRunEnvironment;
struct FernwayRunHouses;
class GameCoinManager;
class GamePlayer;
class VeskRunObstacles;
struct CutsceneCameraTransform;
struct QLPowerupDefinition;

/// The run controller. It starts the game up, owns the chain of cells and fills it, and drives every frame of play:
/// the runner, the coins and the cells have no frame steps of their own.
class csVeskRun : public Component {
public:
    enum class SHOPPINGITEMTYPE { BALL, CLOVER, PIZZA, PRESENT };

    struct Powerups {
        Template CoinMultiplierTemplate, DailyTaskLetter, MagnetTemplate, ScoreMultiplierTemplate, DoubleJump;
    };

    static inline Handle<csVeskRun> Instance;

    /// By enCellTheme. Environments and their packs live as long as the process.
    std::array<FernwayRunEnvironment*, ThemeCount> environments{};
    FernwayRunEnvironment* environment = nullptr;
    const VeskRunObstacles* Obstacles = nullptr;

    /// Found in the scene at the creation step.
    Handle<GamePlayer> m_GamePlayer;
    Handle<GameCoinManager> m_CoinManager;
    /// Shown at the first launch; whoever assembles the age page sets it.
    Handle<SceneObject> AgePage3;
    Handle<PortalClass> portal;
    Powerups PowerupTemplates;
    Template shoppingListTemplate;
    Template eventTokenTemplate;
    std::vector<PowerUpType> randomPowerupsForSpawn{PowerUpType::CoinMultiplier, PowerUpType::Magnet,
                                                    PowerUpType::ScoreMultiplier, PowerUpType::DoubleJump};

    /// The live chain, oldest cell first.
    std::vector<std::shared_ptr<stCell>> m_cells;
    std::vector<Handle<ShoppingItem>> activeShoppingItems;
    std::vector<Handle<SceneObject>> eventTokensActive;
    bool SpawnedDailyLetter = false;
    int transitionsSinceLastTheme = 0;
    int maxTransitionsBetweenThemes = 5;

    int hasPlayed = 0;
    int TUTORIAL_SELECTION = 0;
    int MENU_TUTORIAL_SELECTION = 0;
    bool hasPickedAge = false;
    int PlayersAge = 0;
    std::vector<std::shared_ptr<FernwayRunHouses>> houses;
    /// The house that the player is building.
    int houseID = 0;
    /// Copied into GameData every frame.
    bool IsInvincible = false;

    /// Added to the run camera's position and angles.
    Vec3 CameraPosOffset;
    Vec3 CameraRotOffset;
    /// Holds CameraPosOffset still after a revive.
    bool reviveCameraBlock = false;

    /// Seconds of play since each kind of thing was last placed, and how many must pass.
    float timeSincePowerupSpawned = 0;
    float portalTransitionTime = 0, portalTransitionMax = 0;
    float powerUpSpawnTime = 0, powerUpSpawnMax = 0;
    float letterSpawnTime = 0, letterSpawnMax = 0;
    float shoppingSpawnTime = 0, shoppingSpawnMax = 0;
    float eventTokenSpawnTime = 0;
    /// The length of this run, counted once the player has died twice.
    float tempTime = 0;
    int runTime = 0;

    // A run's life.

    /// Starts a run on the chain that is already built.
    void StartNewGame();
    /// Rebuilds the track in a random world and starts a run.
    void RunAgain();
    /// Rebuilds the idle track that stands behind the menus.
    void EndGame();
    void ResetData();
    /// Whether the track documents gave the current world anything to run on.
    bool HasUsableTrack() const;
    void CreatePlayer();
    /// Builds the selected character's model, with `fromRoutine` at the frame's end.
    void CreateCharacter(bool fromRoutine, bool fromMenu);
    /// With `useRoutine` the camera moves at the frame's end and keeps its field of view.
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& trans, bool useRoutine);
    Routine PeriodicallyCheckHouseAdDownload();

    // The advert banner, in canvas units.

    float BannerHeightMultiplier() const;
    float BannerHeight() const;
    float PaddedBannerHeight() const;
    float BannerWidthMultiplier() const;
    float BannerWidth() const { return BannerWidthMultiplier(); }
    float PaddedBannerWidth() const;
    /// From fractions of the screen to pixels.
    static Rect screenRect(float tx, float ty, float tw, float th);

    // Building the chain.

    void InitialSetUp(FernwayRunEnvironment& enviro, const VeskRunObstacles& obs, enCellTheme theme);
    /// Makes the environment current and builds a chain that starts at home.
    void CreateCells(FernwayRunEnvironment& enviro, const VeskRunObstacles& obs, enCellTheme theme);
    /// Once the runner is past the middle of a cell, or when forced: releases the cells behind and builds ahead.
    void CreateNewCellsIfNeeded(bool forceCreate);
    /// Turns the whole tile queue into cells; false when it was empty.
    bool CreateNextCell(std::shared_ptr<stCell> previous);
    void InitializeTile(stCell& cell);
    void InitializeTileObstacles(stCell& cell);
    void InitializeTilePowerups(stCell& cell);
    void CreateCellModel(stCell& cell);
    void RecycleCell(stCell& cell) { cell.Release(); }
    void DestroyAllCells();
    /// Starts the chain afresh at the origin for a revive.
    void CreateResurrectionCells();
    /// Starts the chain afresh at the origin in another world.
    void CreateTranisition(enCellTheme newTheme);
    /// None for a value that is no theme.
    FernwayRunEnvironment* SelectTransition(enCellTheme theme) const;
    void CreateTransitionCells(FernwayRunEnvironment& enviro);
    /// Keeps only the runner's cell, and goes on with an empty straight.
    void DestroyAndCreate();
    /// Replaces the cells that have no model yet.
    void ClearUninitilized();
    /// The same, a cell at a time.
    Routine ClearUninitilized(bool force);
    /// Brings the chain back to the origin when the runner is far from it; true when it did.
    bool ResetBackToOrigin();
    void RecreateCells();
    /// 0 for a value that is no theme.
    static int GetEnviromentIndexFromTheme(enCellTheme theme);

    static void LinkCells(std::span<const std::shared_ptr<stCell>> cellsToLink, std::shared_ptr<stCell> previousCell,
                          enCellDir direction);
    static bool IsStraightCell(const stCell& cell);
    /// The yaw of a corner's model, and whether it turns left.
    static float GetCornerCellRotation(const stCell& cell, bool& left);
    static float GetApproxXScale(const QLManagedSceneObject& obj);

    // The obstacles of the whole chain.

    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);
    /// The object of a solid obstacle collider that contains the point.
    SceneObject* CheckIfCollides(Vec3 pos) const;
    /// See stCell::RemoveObstaclesIfNear.
    void RemoveNearbyObstacles();
    void RemoveNearbyObstacles(int distance);

    // What lies on a cell.

    void CreateCoins(stCell& cell);
    void CreateObstacles(stCell& cell);
    void CreateCoinsFromObstacle(stCell& cell, SceneObject& parent, Vec3 pos);
    /// None when the current pack has no such model.
    std::shared_ptr<QLManagedSceneObject> CreateMeshForObstacleType(VKObstacleType type);
    void CreatePowerups(stCell& cell);
    void CreatePortals(stCell& cell);
    /// None for Random and Helmet.
    Template GetPowerupTemplate(PowerUpType type) const;
    PowerUpType GetRandomPowerupIndexFromArray() const;
    /// These two restart their timers when they answer true.
    bool DailyLetterReadyToSpawn();
    bool SpawnShoppingItem();
    bool CanSpawnEventToken() const;

private:
    void CreationStep() override;
    void StartStep() override;
    void FrameStep() override;
    void OnDestroyed() override;

    void ReadFirstPlayFlags();
    /// A remote speed outside the band that the run can take, or a pair of them in the wrong order, gives both
    /// defaults.
    void ReadSpeeds();
    void ReadSpawnDelays();
    void LoadTrackDocuments();
    void PrepareQuickTutorial();
    void ReadPowerupLevels();
    /// Warm the pools.
    void CreateInitialObstacles();
    void CreatePowerups();

    /// Clears what would otherwise outlive the scene.
    static void ForgetRun();
    void CollectFlyingCoins();
    void EaseCameraOffset();
    void ClearFlightPath();
    void StepRun(float dt);
    void AdvanceSpawnTimers(float dt);
    Routine CreateChar(bool fromMenu);

    /// The play test's environment during one, otherwise that of this theme.
    FernwayRunEnvironment& EnvironmentOrTest(enCellTheme theme) const;
    void TearDownTrack();
    void BuildStartChain(FernwayRunEnvironment& enviro);
    void MakeCurrent(FernwayRunEnvironment& enviro, const VeskRunObstacles& obs, enCellTheme theme);
    /// Reads a world's models ahead of their use, one a frame.
    void Preload(const FernwayRunEnvironment& enviro);
    /// Reads the world that the portal on the track leads to, once a run is on, and lets go of the worlds that no
    /// portal leads to.
    void PreloadPortalWorld();
    stCell& AddHeadCell(enCellType type);
    bool ReleaseCellsBehindRunner();
    /// Also drops the queued tiles and the trash dumper.
    void ReleaseCellsIf(const std::function<bool(const stCell&)>& chosen);
    void TopUpTileQueue();
    bool PassesPowerupGate(const QLPowerupDefinition& slot);
    void PlacePowerup(stCell& cell, PowerUpType type, Vec3 position);
    void PlaceLetter(stCell& cell, Vec3 position);
    void PlaceShoppingItem(stCell& cell, Vec3 position);

    /// A rebase is under way.
    bool updateNeeded = false;
    RoutineHandle m_Preloading;
};
