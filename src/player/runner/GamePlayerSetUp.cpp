/*
 * Builds the runner and everything that hangs on it. Assemble creates the lasting object with its
 * templates, CreationStep finds its partners in the scene, and StartStep connects the camera and
 * the swipes. CreatePlayer then clears the remains of the last run and makes a fresh camera,
 * movement, model, props and gear before placing the runner on the first cell.
 * CreateCharacterModel can also build the model for the menu. The particle holder and the HUD's
 * portal outlive each model, so they are mounted on it and taken off again before it is destroyed.
 */
#include "menus/hud/MenuPlay.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/RemoteConfig.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/AudioManager.h"
#include "player/camera/CameraPerspective.h"
#include "player/camera/CutsceneCameraTransform.h"
#include "player/camera/GameCamera.h"
#include "player/camera/csSmoothFollow.h"
#include "player/input/InputManager.h"
#include "player/props/BoostHelicopter.h"
#include "player/props/HelmetController.h"
#include "player/props/JetpackController.h"
#include "player/registry/BMXCharaceBikeManager.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/runner/PlayerPowerups.h"
#include "player/state/GameData.h"
#include "player/state/RunLookups.h"
#include "profile/PlayerData.h"
#include "world/coins/GameCoinManager.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr float StartOnCell = 0.7f;
const Vec3 IntroShotPosition{0, 2.65f, 5.1f}, IntroShotRotation{14.03624f, 0, 0};
const Vec3 HelmetRotation{-90, 0, 0};
const Vec3 PortalEffectPosition{0, 0.5f, 5}, PortalEffectScale{1.5f, 1.5f, 1};

struct CharacterScale {
    float inRun, inMenu;
};

// Compares the text exactly. Any value other than "1" and "2", such as "3" or "1.0", gets the
// default pair of 1 and 1.7.
CharacterScale ScaleFor(const std::string& characterSize) {
    if (characterSize == "1") return {0.8f, 1.5f};
    if (characterSize == "2") return {1.3f, 2};
    return {1, 1.7f};
}

std::string DrawIdleClip(int character) {
    const bool standsStill = character == 17 || character == 25;
    // Characters 17 and 25 get Idle_Inter3 each time; the others draw a clip at random.
    return fmt::format("Idle_Inter{}", standsStill ? 3 : Random::Range(1, 5));
}

Template WithSoundLoop(const std::string& path, const std::string& sound) {
    // The lambda keeps its own copy of the sound name, because the returned template outlives this
    // call.
    return Template::Load(path).With([sound](SceneObject& root) {
        auto& source = root.GetOrAdd<AudioSource>();
        source.clip = AudioClip::Load(sound);
        source.loop = true;
        source.Play();
    });
}

void FindFlames(SceneObject& jetpack) {
    auto& flames = jetpack.Add<JetpackParticles>();
    flames.LeftFlame = &jetpack.Require("LeftFlame");
    flames.RightFlame = &jetpack.Require("RightFlame");
}

void Mount(SceneObject& object, SceneObject& parent, Vec3 position = Vec3(0), Vec3 scale = Vec3(1)) {
    // The parent comes first, so that the values below are relative to it. They overwrite the
    // local pose carried over from the former parent, which would otherwise shift the object.
    object.SetParentKeepingLocalPose(&parent);
    object.SetLocalPosition(position);
    object.SetLocalRotation({});
    object.SetLocalScale(scale);
}

}  // namespace

GamePlayer::GamePlayer() = default;

GamePlayer::~GamePlayer() = default;

GamePlayer& GamePlayer::Assemble() {
    const Scenes::Assembly assembly;
    Template::Register("Powerups/Jetpack", Template::Load("Props/Jetpack").With(FindFlames));

    SceneObject& object = SceneObject::Create("Runner");
    auto& runner = object.Add<GamePlayer>();
    runner.CharacterBikeManager = BMXCharaceBikeManager::Instance;
    runner.effects = RunnerEffects::Assemble(object);
    // CreateRunnerGear takes the front of this list, so it must hold at least one helmet.
    runner.PlayerHelmetTemplates = {Template::Load("Props/Helmet")};
    runner.MagnetHelmetTemplate = Template::Load("Props/MagnetHelmet");
    runner.ShadowTemplate = Template::Load("Props/Shadow");
    runner.PlayerDeathRocketTemplate = WithSoundLoop("Props/DeathRocket", "DeathRocketLoop");
    runner.CollectablePopParticle =
        Template("CollectablePopParticle", [](SceneObject& root) { root.Add<ParticleSystem>(root.name); });
    runner.boostHelicopter = &object.Add<BoostHelicopter>();
    runner.boostHelicopter->HelicopterTemplate = WithSoundLoop("Props/Helicopter", "HelicopterLoop");
    return runner;
}

// StartStep and CreatePlayer use the input manager and the run without a null check, so this step
// has to come before both.
void GamePlayer::CreationStep() {
    veskRunClass = Scenes::Find<csVeskRun>();
    CoinManager = Scenes::Find<GameCoinManager>();
    m_InputManager = Scenes::Find<InputManager>();
    m_GamePlayer = this;
}

void GamePlayer::StartStep() {
    m_CameraSmoothFollow = Camera::Main()->Object().Get<csSmoothFollow>();
    m_InputManager->TouchSwipe.Connect(this, &GamePlayer::OnSwipeReceived);
    m_InputManager->TouchDoubleTap.Connect(this, &GamePlayer::OnDoubleTap);
    CameraPerspective::EaseOffsetTowards(CameraPerspective::HighOffset);
}

void GamePlayer::CreatePlayer() {
    boostHelicopter->OnStart();
    // Comes before the new objects are made, because it releases what the old gameCamera and the
    // old model still hold.
    CleanupPlayerObjects();
    gameCamera = std::make_unique<GameCamera>();
    playerMovement = std::make_unique<PlayerMovement>();
    playerPowerups = std::make_unique<PlayerPowerups>();
    // Needs the camera and the movement made just above, as it writes to both.
    ResetGameValues();

    CreateCharacterModel(false);
    GameData::CharacterUsedOnRun = PlayerData::CharacterSelected;
    GameData::CharacterCostumeUsedOnRun = PlayerData::CharacterCostumeSelected;
    GameData::BikeUsedOnRun = PlayerData::BikeSelected;
    GameData::BikeCostumeUsedOnRun = GameData::CurrentBikeCostume;
    // CreateCharacterModel leaves the larger menu scale on the model, so the run's scale has to be
    // set after it. For size "1" this goes from 1.5 to 0.8.
    PlayerTransform->SetLocalScale(Vec3(ScaleFor(RemoteConfig::GetString("CharacterSize")).inRun));
    CreateRunProps();
    RestartSweep();
    // Without cells there is no start position and front() below would be undefined, so the run
    // ends here with no shadow, helmets or intro shot.
    if (veskRunClass->m_cells.empty()) return KillPlayer(false, nullptr, false);
    CreateRunnerGear();

    GameData::PlayerCurrentCell = veskRunClass->m_cells.front();
    // The timer is the fraction of the cell already covered, and UpdateDistance moves on when it
    // reaches 1. Starting at 0.7 leaves 0.3 of the first cell to run.
    GameData::PlayerTimer = StartOnCell;
    GameData::PlayerPosition = PlayerTransform->Position();
    m_PlayerDirection = enCellDir::North;
    StartIntroShot();
}

void GamePlayer::CreateRunProps() {
    m_PlayerDeathRocket = &PlayerDeathRocketTemplate.Instantiate(PlayerTransform);
    m_PlayerDeathRocket->SetActive(false);
    m_PlayerDeathRocketAudio = m_PlayerDeathRocket->Get<AudioSource>();
    // Applies the present mute setting to the new rocket's sound, so the audio source has to be
    // fetched first.
    MuteRocket(AudioManager::SFXMuted);
    // The animation takes references to the model, the board and the rocket, so all three must
    // exist by now.
    playerAnim = std::make_unique<PlayerAnimation>(*m_PlayerObject, *m_PlayerHoverBoard, *m_PlayerDeathRocket,
                                                   effects.GrindSparkParticles->Object());
}

void GamePlayer::CreateRunnerGear() {
    // Placed in the world and not under the model, so DestroyModel does not remove it;
    // CleanupPlayerObjects does.
    m_PlayerShadow = &ShadowTemplate.Instantiate(PlayerTransform->Position());
    shadowScale = m_PlayerShadow->LocalScale();

    helmetController = m_PlayerObject->Get<HelmetController>();
    // The helmets are made only for a character that has a controller to take them. Either
    // controller may be null when it is handed to playerPowerups below.
    if (helmetController) {
        helmetController->Setup(PlayerHelmetTemplates.front().Instantiate(Vec3(0), Euler(HelmetRotation)),
                                MagnetHelmetTemplate.Instantiate(Vec3(0), Euler(HelmetRotation)));
    }
    jetpackController = m_PlayerObject->Get<JetpackController>();
    if (jetpackController) jetpackController->Setup();
    playerPowerups->Start(helmetController, jetpackController, *effects.PowerupParticles);
}

void GamePlayer::StartIntroShot() {
    veskRunClass->ApplyInstantCameraTransform(CutsceneCameraTransform::FW2_MAINMENU, false);
    // Creates the cameraTarget that the follow camera is given next, so these two calls cannot
    // change places.
    gameCamera->CreateNewCameraTarget(*PlayerTransform);
    m_CameraSmoothFollow->SetNewTarget(gameCamera->cameraTarget);
    m_CameraSmoothFollow->SetLerp(IntroShotPosition, IntroShotRotation);
}

// Replaces the current model, if there is one, with the selected character, and hangs the hidden
// hoverboard under it. The menu version differs only in its quarter turn and the createdMenuPlayer
// flag; CreatePlayer changes the scale afterwards for a run.
void GamePlayer::CreateCharacterModel(bool fromMenu) {
    DestroyModel();
    createdMenuPlayer = fromMenu;
    SceneObject& model =
        CharacterBikeManager->LoadCharacter(PlayerData::CharacterSelected, PlayerData::CharacterCostumeSelected)
            .Instantiate();
    m_PlayerObject = PlayerTransform = &model;
    model.GetOrAdd<ClipPlayer>().Play(DrawIdleClip(PlayerData::CharacterSelected));

    const std::string characterSize = RemoteConfig::GetString("CharacterSize");
    Log::Info("KT_DEBUG: CHAR (CREATECHARMODEL)= {}", characterSize);
    model.SetPosition({0, 0.02f, StartPosZ});
    model.SetLocalScale(Vec3(ScaleFor(characterSize).inMenu));
    if (fromMenu) model.SetEulerAngles({0, 90, 0});

    m_PlayerHoverBoard = &CharacterBikeManager->LoadHoverboard(PlayerData::BikeSelected, GameData::CurrentBikeCostume)
                              .Instantiate(&model);
    m_PlayerHoverBoard->SetActive(false);
    if (const auto* footballer = model.Get<HelmetControllerFootballer>()) footballer->HideOptionalItem();
    // Mounts on PlayerTransform, so it must wait until the new model has been assigned.
    AttachEffects();
}

void GamePlayer::DestroyModel() {
    // The effects must leave the model first, or they would be destroyed along with it as its
    // children. Calling this with no model does no harm, since null parts are skipped.
    DetachEffects();
    for (SceneObject* part : {m_PlayerObject.Get(), m_PlayerHoverBoard.Get()}) {
        if (part) part->Destroy();
    }
    m_PlayerObject = PlayerTransform = m_PlayerHoverBoard = nullptr;
}

void GamePlayer::AttachEffects() {
    Mount(*effects.particleHolder, *PlayerTransform);
    if (Hud().portalAnim) Mount(*Hud().portalAnim, *PlayerTransform, PortalEffectPosition, PortalEffectScale);
}

void GamePlayer::DetachEffects() {
    // The particle holder goes back to the lasting runner object, while the portal is left without
    // a parent.
    effects.particleHolder->SetParent(&Object());
    if (Hud().portalAnim) Hud().portalAnim->SetParent(nullptr);
}

void GamePlayer::ResetGameValues() {
    AudioManager::Manager->StopAll();
    m_InputManager->ClearSwipeData();
    m_ActionQueue.clear();
    boardHolder = nullptr;
    // Gives back the time multiplier and jump gravity if the last run ended during a tutorial
    // hold. It does not touch tutorialMult, so the next line must reset that.
    HoldForTutorial(false);
    boostMult = tutorialMult = 1;
    canSpring = true;
    // Clearing m_RunIsCounted lets SendToDeathMenu settle the new run.
    dead = inPipe = m_RunIsCounted = false;
    Position = Vec3(0);
    lerpCameraX = 0;
    ResetPlayerHeight();
    playerMovement->m_tilt = playerMovement->m_TargetTilt = playerMovement->m_PlayerSlide = 0;
    currentPlayerState = PlayerState::Running;
    GameData::HelmetTimeRemaining = 0;
    GameData::ResetData();
}

// Sets runner, jump and camera to ground level together, so that neither a leftover jump nor the
// camera's height carries on. Both playerMovement and gameCamera must exist.
void GamePlayer::ResetPlayerHeight() {
    Position.y = 0;
    playerMovement->m_PlayerJumpHeight = playerMovement->m_PlayerJumpVelocity = 0;
    gameCamera->SetToHeight(0);
    m_CameraSmoothFollow->height = 0;
}

void GamePlayer::MuteRocket(bool mute) {
    // Null until CreateRunProps has made the first rocket, so a change of the mute setting before
    // that has no effect here.
    if (m_PlayerDeathRocketAudio) m_PlayerDeathRocketAudio->SetEnabled(!mute);
}
