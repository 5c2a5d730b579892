#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/scene/Template.h"
#include "player/input/Swipe.h"
#include "player/runner/QueueableAction.h"
#include "player/runner/RunnerEffects.h"
#include "player/state/PlayerState.h"
#include "world/obstacles/VKObstacleDefinition.h"

class AudioSource;
class BMXCharaceBikeManager;
class BoostHelicopter;
class Coin;
class csSmoothFollow;
class csVeskRun;
class GameCamera;
class GameCoinManager;
class HelmetController;
class InputManager;
class JetpackController;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class PowerUpObject;
class RateMeMenu;
class stCell;
enum class enCellDir;
struct Touch;

/// The runner: everything the player's character does in a run. It has no frame step of its own; the run controller
/// calls OnUpdate while the game is being played. Each section of the operations below has its own source file.
class GamePlayer : public Component {
public:
    /// How far above the feet downward rays start.
    static constexpr float RAY_HEIGHT = 0.55f;
    static constexpr float HoverboardCoolDown = 10;
    static constexpr float OnSuperBoostEndScore = 2500;

    static inline Handle<GamePlayer> m_GamePlayer;

    Handle<BMXCharaceBikeManager> CharacterBikeManager;
    Handle<BoostHelicopter> boostHelicopter;
    /// Found in the scene when it is first needed.
    Handle<RateMeMenu> RateMe;
    Handle<SceneObject> backPlane;
    /// Chest cards lying on the track.
    std::vector<Handle<SceneObject>> TutorialCards;
    RunnerEffects effects;

    /// The character's model, under both of its names; none between the end of a run and the next model.
    Handle<SceneObject> m_PlayerObject, PlayerTransform;
    Handle<SceneObject> m_PlayerHoverBoard;
    Handle<HelmetController> helmetController;
    Handle<JetpackController> jetpackController;

    PlayerState currentPlayerState = PlayerState::Dead;
    /// On the track's centre line between sub-steps; the model's position has the lane.
    Vec3 Position;
    /// From a crash until it is absorbed, the revive screen shows or the run ends. Further crashes are ignored
    /// meanwhile.
    bool dead = false;
    bool m_IsInResurrectionMenu = false;
    bool createdMenuPlayer = false;
    bool onScaffold = false, clippingRoof = false, onSlide = false, inPipe = false;
    bool Springing = false;
    bool TunnelBoost = false;
    bool canSwipeLeft = true, canSwipeRight = true, canJump = true, canSlide = true;
    /// Whether the HUD may offer the hoverboard.
    bool canDoubleTap = true;
    bool cooldownActive = false;
    /// The speed factors of the boosts and of the tutorial.
    float boostMult = 1, tutorialMult = 1;
    /// 0 while the tutorial holds the whole runner still.
    float PlayerUpdateTimeMultiplier = 1;
    float TiltSpeed = 0;
    /// Above this height a double jump in a tunnel is a weak one.
    float tunnelHeight = 0;
    float timeRunning = 0, globalTimePlayed = 0, dailyLetterTimePlayed = 0, gliderTimeRemaining = 0;
    /// The tutorial tile whose name the last move emptied, and where on it the HUD prompted for that move.
    std::string oldCellName;
    float stoppedTime = 0;
    /// Crashes in a row that came within the first seconds of a run.
    int timesDiedEarly = 0;
    std::shared_ptr<PowerUpObject> thisDailyLetter;

    GamePlayer();
    ~GamePlayer() override;

    // Set-up

    /// Makes the runner with its effects. The registry must exist.
    static GamePlayer& Assemble();
    /// Starts a run on the first cell of the chain.
    void CreatePlayer();
    /// Replaces the model by the selected character on the selected board, standing where the menus show it.
    void CreateCharacterModel(bool fromMenu);
    void ResetGameValues();
    void ResetPlayerHeight();
    void MuteRocket(bool mute);

    /// Running when there is no runner.
    static PlayerState GamePlayerPlayerState() {
        return m_GamePlayer ? m_GamePlayer->currentPlayerState : PlayerState::Running;
    }
    /// None before the first run.
    PlayerAnimation* getPlayerAnim() const { return playerAnim.get(); }
    PlayerMovement* getPlayerMovement() const { return playerMovement.get(); }
    SceneObject* GetPlayerObject() const { return m_PlayerObject; }

    // The frame

    void OnUpdate();
    void CheckAudio();
    void UpdateBackPlanePosition();
    void resetTime() { timeInAir = 0; }

    // Input

    void OnSwipeReceived(InputManager* sender, Swipe::SwipeDirection s);
    void OnDoubleTap(InputManager* sender, const Touch& touch);
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    static float WorkOutMaxJumpHeight(float velocity);

    // Pickups

    void CheckFlyingCoins(Vec3 position, stCell* cell);
    void CheckEventTokens(Vec3 position);
    /// Shows the HUD counting a chest that the run's timer has earned.
    void TimeChestAnimation();

    // Boosts

    void ActivateHoverboard();
    void HideHoverboard();
    void SetupGlider();
    Routine OpenGlider();

    // Crash and revive

    /// A forced death drops the run at once, and the caller takes the player out of it. An instant one goes through
    /// the shield and the death rocket.
    void KillPlayer(bool forceDeath, SceneObject* hitObject, bool instantKill);
    void OpenResurrectionPrompt();
    /// The player has taken a revive; the run goes on half a second later.
    void OnMenuResurrect();
    bool CanUseResurrect() const;

    // The end of a run

    /// Offers the scratch cards if there are any, and is called again after them; otherwise ends the run, once.
    void SendToDeathMenu();
    void SavePlayerData();
    void ResetPlayerData();
    void CleanupPlayerObjects();

    // Probes

    /// Casts no ray of its own; it reads the movement's latest.
    bool IsOnGround();
    /// Whether the surface presses the runner down on to it.
    bool ShouldInstaDrop();
    void Stumble(bool leftOrRight, bool playAnim);
    static Vec3 ReOrient(Vec3 vec);
    Vec3 Vec3Forward() const;
    Vec3 Vec3Right() const;
    Vec3 Vec3Left() const { return -Vec3Right(); }

private:
    friend class PlayerMovement;

    /// The speed factor that the super boost aims for.
    static constexpr float helicopterSpeed = 15;
    /// The distance that one cell counts for.
    static constexpr int CellDistance = 25;
    /// Where a run starts; the runner never stands behind it.
    static constexpr float StartPosZ = 8.8f;
    /// In the super boost's last seconds it eases off, and the runner may jump and slide again.
    static constexpr float SuperBoostTail = 2;
    static constexpr float DeathSeconds = 1.6f;

    // Set-up
    void CreationStep() override;
    void StartStep() override;
    void CreateRunProps();
    /// The shadow, the helmets and the power-ups, which only a runner on a track needs.
    void CreateRunnerGear();
    void StartIntroShot();
    void DestroyModel();
    void AttachEffects();
    void DetachEffects();

    // The frame
    void UpdatePlayer();
    void CountTime(float dt);
    void SettleOnGround(float dt);
    void CalculateStep();
    void IterativeUpdate(float dT);
    void UpdatePosition(float dTime);
    Vec3 PointOnCell() const;
    /// Puts the runner, the camera and the sweep where the runner's cell now is, after the track has moved.
    void FollowMovedTrack();
    void UpdateCamera(float dTime);
    void CheckState();
    void UpdateLightning();

    // Speed
    void UpdateRunSpeed(float dTime);
    float RampUpSpeed(float dTime);
    float ApplyBoost(float speed, float dTime);
    void Advance(float dTime);
    void UpdateDistance();
    void CheckSpeedLane();
    void SpeedLaneFunction(float speed, float duration, bool speedUp);
    Routine TemporarilyChangeSpeed(float speed, float duration, bool persistUntilGrounded, bool speedUp);
    Routine ObstaclePowerUpDisable(std::string type);

    // Input
    void SwipeLeft();
    void SwipeRight();
    void SwipeUp();
    void SwipeDown();
    bool ChangeLane(bool left);
    Routine StopJumping();

    // The tutorial
    void UpdatePermissions();
    void UpdateTutorial();
    void HoldForTutorial(bool hold);
    void ClearTutorialTile();
    void TakeTutorialStep(Swipe::SwipeDirection swipe);
    bool TakeTutorialHoverboardStep();

    // Collisions
    void RestartSweep();
    void UpdateCollisions();
    void CalculateForwardCollisionForPosition(Vec3 playerPosition);
    void EnterPipe(const SceneObject& pipe);
    void CheckFrontRayTran(SceneObject& frontRayTran, bool canHarm, bool hitBoth);
    /// False for what is no trigger.
    bool ReactToTrigger(SceneObject& trigger);
    void HitObstacle(SceneObject& hitObject, bool canHarm);
    void CheckSide(Vec3 pos, bool left);
    /// Runs in every sub-step on the ground, not only in the first.
    void OnJumpLanded(SceneObject& rayTran, const RayHit& hit);
    void LandOn(SceneObject& ground, Vec3 point);
    void FallInWater(SceneObject& water, Vec3 point);

    // Pickups
    void UpdatePickups(Vec3 position);
    void UpdateCoins(Vec3 position);
    void CheckCoins(Vec3 position, stCell* cell);
    void CollectCoins(Vec3 position, std::vector<Handle<Coin>>& coins);
    void CollectCoin(Coin& coin);
    void UpdateCoinRings(Vec3 position);
    void CheckCollectable(Vec3 position);
    void CollectChestCard();
    void CheckShoppingListItems(Vec3 position);
    void CheckDailyLetter(Vec3 position);
    void StartCounter(Routine counter);
    /// These two award at once, and give the routine that shows it.
    static Routine WaitForShoppingItem(int shoppingID);
    static Routine WaitForTimeChest();
    Routine WaitForToken();

    // Boosts
    void SetupHoverboardHolder();
    bool HasShield() const;
    void LoseShield();
    void UpdateHoverboardButton(float dt);
    void OfferHoverboard(bool offered);
    void BounceOnSpring();
    Routine ResetSpring();
    void StartSuperBoost();
    Routine EndSuperBoost();
    /// Makes the runner invincible; the routine ends that.
    void StartInvincibleSpell(Routine spell);
    void DropBoosts();
    void StartTunnelBoost();
    void SmashTunnelBlock();
    void EnterPortal();
    Routine PortalAnim();
    void ClearTrackAhead();

    // Flight
    static float GlideLength();
    Routine StopFlying();
    Routine StopFlyingNow();
    void EndGlide(float seconds);
    void CreateCoinRings(bool fromDeathRocket);
    void WeaveCoinLine();
    Routine StartRocketUp();
    Routine EndRocket();

    // Crash and revive
    void CountCrash();
    void AbsorbHit();
    void CheckWhichCharacterUsed();
    Routine PlayDeathAnimation();
    void OfferRevive(bool always);
    Routine WaitForResurrection();
    void ActivatePaidResurrection();
    void UpdateResurrectionTimers();
    void OnUsedResurrection();

    // The end of a run
    void DropRun();
    void AskForRating();

    // Probes
    bool CheckFutureGrind() const;
    void CheckScaffold();
    void CheckRoof();
    void CheckInPipe(Vec3 playerPos);
    void CheckGrindCurve(float dt);
    void UpdateLeanCamera(float dTime);
    void ShadowUpdate();
    /// Casts the shadow's ray down from the runner and lays the shadow on the ground it meets, `lift` above it.
    std::optional<RayHit> DropShadow(float lift);
    void UpdateStumble();
    void SmoothTiltingStart();

    Handle<csVeskRun> veskRunClass;
    Handle<GameCoinManager> CoinManager;
    Handle<InputManager> m_InputManager;
    Handle<csSmoothFollow> m_CameraSmoothFollow;
    std::vector<Template> PlayerHelmetTemplates;
    Template MagnetHelmetTemplate, PlayerDeathRocketTemplate, ShadowTemplate, CollectablePopParticle;

    // Made anew for every run
    std::unique_ptr<GameCamera> gameCamera;
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    std::unique_ptr<PlayerAnimation> playerAnim;
    Handle<SceneObject> m_PlayerDeathRocket, m_PlayerShadow, boardHolder;
    Handle<AudioSource> m_PlayerDeathRocketAudio;
    Vec3 shadowScale{1};
    bool m_RunIsCounted = false;

    enCellDir m_PlayerDirection{};
    /// Where the forward test and the pickup test last looked.
    Vec3 previousPlayerPos, m_PreviousPositionForCoinCalc;
    std::optional<RayHit> shadowRay;
    Handle<Collider> pipeCollider;

    std::vector<QueueableAction> m_ActionQueue;
    /// For half a second after each jump.
    bool jumping = false;
    bool canJumpLand = false, canDoubleJump = true, canSpring = true;
    float timeInAir = 0;
    /// While a lane change is under way its side is watched for obstacles.
    bool checkSides = false, m_MovingLeft = false;
    bool goingUp = false;
    float lerpCameraX = 0;
    /// 1 at a stumble, falling to 0.
    float m_Stumble = 0, stumbleRot = 0;
    VKObstacleDefinition::AnimationType deathAnim = VKObstacleDefinition::AnimationType::DEFAULT;

    float currentBoardCDTime = 0;
    bool obstaclePowerUpDisabled = false;
    float rocketSpeed = 10;
    float timeInDeathRocket = 0;
    bool canGenerateFlyCoins = false, firstCoins = false;
    float timeSinceLastCoin = 0, xPos = 0;
    int thiscoinspawnindex = 0;
    RoutineHandle tempSpeed, m_SpringRoutine, m_ShoppingRoutine, m_InvincibleSpell, m_ReviveRoutine;
};
