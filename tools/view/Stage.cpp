/*
 * Turns a shot description into a picture by building a temporary scene, and expands wildcard
 * items into model paths. TakeShot puts the items under one stage object, runs the scene up to the
 * wanted time, aims a camera, draws into an off-screen target and clears the scene before reading
 * the pixels back. The steps share state through the live scene and the static settings of
 * Renderer, so their order matters. ExpandItems touches neither and only reads the model folder.
 */
#include "Stage.h"

#include <set>

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"

namespace {

constexpr std::string_view EffectPrefix = "fx:";

// Without an "@" part the object keeps the transform it was created with. With one, position and
// all three angles are overwritten, pitch and roll with 0.
void Place(const std::string& item, SceneObject& stage) {
    const std::vector<std::string> pieces = Strings::Split(item, '@');
    const std::string& path = pieces[0];
    const bool isEffect = path.starts_with(EffectPrefix);
    SceneObject& object = isEffect ? SceneObject::Create(path, &stage) : Template::Load(path).Instantiate(&stage);
    if (isEffect) object.Add<ParticleSystem>(path.substr(EffectPrefix.size()));
    if (pieces.size() == 1) return;

    std::vector<float> numbers;
    for (const std::string& text : Strings::Split(pieces[1], ',')) {
        const auto number = Strings::ParseFloat(text);
        if (!number) throw std::runtime_error(fmt::format("\"{}\" in \"{}\" is not a number", text, item));
        numbers.push_back(*number);
    }
    // Pads missing numbers with 0 and drops extra ones: "@1,2" becomes x 1, y 2, z 0, yaw 0.
    numbers.resize(4);
    object.SetLocalPosition({numbers[0], numbers[1], numbers[2]});
    object.SetLocalEulerAngles({0, numbers[3], 0});
}

void PlayUpTo(const SceneObject& stage, const std::string& clip, float time) {
    Scenes::RunFrame(0);
    // Whole frames only, rounded to the nearest: with a frame of 1/60 s, a time of 0.5 gives 30
    // steps.
    for (int frame = 0; frame < RoundToInt(time / Engine::FrameTime); ++frame) Scenes::RunFrame(Engine::FrameTime);
    if (clip.empty()) return;
    bool isKnown = false;
    // Sampling comes after the frames, at the exact time instead of the rounded one. The |=
    // doesn't short-circuit, so players after the first match are posed too.
    for (ClipPlayer* player : stage.GetAllInChildren<ClipPlayer>()) isKnown |= player->Sample(clip, time);
    if (!isKnown) Log::Warning("No model in the picture has the clip \"{}\"", clip);
}

void AimCamera(const SceneObject& stage, const Shot& shot) {
    SceneObject& object = SceneObject::Create("Camera");
    Camera& camera = object.Add<Camera>();
    Renderer::fogAndBend = !shot.camera.empty();
    if (!shot.camera.empty()) {
        // Values not given keep these defaults, so "0,5,-10" looks straight ahead with the
        // camera's own field of view. The min below keeps a longer list from overrunning the
        // array.
        std::array<float, 6> given{0, 0, 0, 0, 0, camera.fieldOfView};
        std::copy_n(shot.camera.begin(), std::min(shot.camera.size(), given.size()), given.begin());
        object.SetPosition({given[0], given[1], given[2]});
        object.SetEulerAngles({given[3], given[4], 0});
        camera.fieldOfView = given[5];
        return;
    }
    const ModelView view = Renderer::Frame(stage, shot.picture);
    object.SetPosition(view.eye);
    object.LookAt(view.target);
    // Needs the rotation set by LookAt just above. It turns the sun along with the camera, so the
    // light falls from the same side of the view at any angle.
    Renderer::atmosphere.sunDirection = object.Rotation() * view.sunDirection;
    camera.fieldOfView = view.fieldOfView;
    // Clip planes scale with the viewing distance: at 10 units, near is 0.5 and far is 200.
    camera.nearClip = glm::distance(view.eye, view.target) / 20;
    camera.farClip = camera.nearClip * 400;
}

std::vector<Line> ColliderOutlines() {
    std::vector<Line> lines;
    Collider::ForEachLive([&](const Collider& collider) {
        const Bounds box = collider.WorldBounds();
        // Bits 1, 2 and 4 pick the maximum on x, y and z; corner(5) has the largest x and z but
        // the smallest y.
        const auto corner = [&](int bits) {
            return glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4));
        };
        for (int bits = 0; bits < 8; ++bits) {
            for (const int axis : {1, 2, 4}) {
                // Going only from a clear bit to a set one yields each of the 12 edges once:
                // corner 0 starts three, corner 3 just the one to 7, corner 7 none.
                if (!(bits & axis)) lines.push_back({corner(bits), corner(bits | axis), Colour::Red});
            }
        }
    });
    return lines;
}

}  // namespace

Picture TakeShot(const Shot& shot) {
    SceneObject& stage = SceneObject::Create("Stage");
    for (const std::string& item : shot.items) Place(item, stage);
    PlayUpTo(stage, shot.picture.clip, shot.picture.clipTime);
    AimCamera(stage, shot);

    const RenderTarget target(shot.picture.width, shot.picture.height, shot.oversampling);
    Renderer::statistics = {};
    Renderer::DrawScene(target.Viewport());
    // Outlines come from the live colliders, so this must precede Scenes::Clear.
    if (shot.showColliders) Renderer::DrawLines(ColliderOutlines(), target.Viewport());
    Scenes::Clear();
    return target.Read();
}

std::vector<std::string> ExpandItems(const std::vector<std::string>& items) {
    const std::filesystem::path models = Resources::BakedPath("models");
    // The set sorts the paths, as directory iteration has no specified order.
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(models)) {
        if (entry.path().extension() == ".glb")
            paths.insert(entry.path().lexically_relative(models).replace_extension());
    }

    std::vector<std::string> expanded;
    for (const std::string& item : items) {
        if (!item.ends_with('*')) {
            expanded.push_back(item);
            continue;
        }
        const std::string start = item.substr(0, item.size() - 1);
        // A lone "*" leaves an empty start and matches every model. Overlapping patterns repeat a
        // path, and a pattern without matches adds nothing; it throws only if the whole result is
        // empty.
        std::ranges::copy_if(paths, std::back_inserter(expanded),
                             [&](const std::string& path) { return path.starts_with(start); });
    }
    if (expanded.empty()) throw std::runtime_error("No model matches");
    return expanded;
}
