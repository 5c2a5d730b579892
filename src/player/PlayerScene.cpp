/*
 * Builds the objects a run needs, in a fixed order. The profile's character tokens go into
 * GameData before anything is made; camera, sound, input and animation speeds follow, and the bike
 * manager and runner come last.
 */
#include "player/PlayerScene.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "player/animation/AnimationSpeedController.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/CutsceneCameraTransform.h"
#include "player/camera/csSmoothFollow.h"
#include "player/input/InputManager.h"
#include "player/registry/BMXCharaceBikeManager.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

namespace {

void AssembleCamera() {
    const Scenes::Assembly assembly;
    const CutsceneCameraTransform& pose = CutsceneCameraTransform::FW2_MAINMENU;
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetPosition(pose.CamPosition);
    camera.SetEulerAngles(pose.CamRotation);
    camera.Add<Camera>().fieldOfView = pose.CamFOV;
    camera.Add<csSmoothFollow>();
    // It must sit on the main camera or below it: AudioManager::MusicSources searches there, and
    // PlayMusic gives its clip to the first source found.
    camera.Add<AudioSource>().loop = true;  // The music.
}

void AssembleSound() {
    const Scenes::Assembly assembly;
    SceneObject& sound = SceneObject::Create("Sound");
    sound.Add<AudioManager>();
    sound.Add<GameAudioController>();
}

}  // namespace

void AssemblePlayer() {
    const Scenes::Assembly assembly;
    GameData::CharacterTokens = PlayerData::CharacterTokens;
    AssembleCamera();
    AssembleSound();
    SceneObject::Create("Input").Add<InputManager>();
    SceneObject::Create("Animation Speeds").Add<AnimationSpeedController>();
    BMXCharaceBikeManager::Assemble();
    GamePlayer::Assemble();
}
