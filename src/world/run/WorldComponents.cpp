/*
 * Connects component names in a model's extras with the classes that they create.
 * RegisterWorldComponents hands Template a callback for each name; when called, it adds the
 * component to the node, wraps the JSON entry and the model's root in a Fields, and passes both to
 * the Fill overload for that type. The keys match the names of the fields, and a setting that the
 * model leaves out keeps the value from the component's own initializer.
 */
#include "platform/core/EnumNames.h"
#include "platform/scene/Template.h"
#include "world/obstacles/CellCollisionManager.h"
#include "world/obstacles/NoJumpZone.h"
#include "world/obstacles/ObstacleOverride.h"
#include "world/obstacles/SmashObstacle.h"
#include "world/obstacles/VKBreakableObject.h"
#include "world/run/RunWorld.h"
#include "world/scenery/GameSceneryObject.h"
#include "world/scenery/SceneryClips.h"
#include "world/scenery/SceneryMotion.h"
#include "world/scenery/ScenerySurfaces.h"

namespace {

/// A component's entry in a model's extras. Each Read leaves the field as it is when its key is absent.
class Fields {
public:
    // Both arguments are held by reference, so a Fields must not outlive the callback that made
    // it.
    Fields(const Json& json, SceneObject& root) : m_Json(json), m_Root(root) {}

    // The present value is passed as the fallback, which is how an absent key leaves the field
    // alone. A misspelt key therefore goes unnoticed.
    void Read(const char* key, bool& field) const { field = m_Json[key].AsBool(field); }
    void Read(const char* key, int& field) const { field = m_Json[key].AsInt(field); }
    void Read(const char* key, float& field) const { field = m_Json[key].AsFloat(field); }
    void Read(const char* key, Vec2& field) const { field = m_Json[key].AsVec2(field); }
    void Read(const char* key, Vec3& field) const { field = m_Json[key].AsVec3(field); }
    void Read(const char* key, std::string& field) const { field = m_Json[key].AsText(field); }
    // A text that ParseEnum cannot match to an enumerator also leaves the field as it is.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(const char* key, Enum& field) const { field = ParseEnum<Enum>(m_Json[key].AsText()).value_or(field); }

    const std::vector<Json>& Items(const char* key) const { return m_Json[key].Items(); }
    // Names are looked up from the model's root and not from the node that carries the component,
    // so an entry can refer to nodes elsewhere in the model.
    SceneObject& Node(const Json& name) const { return m_Root.Require(name.AsText()); }

private:
    const Json& m_Json;
    SceneObject& m_Root;
};

void Fill(ObstacleOverride& settings, const Fields& fields) {
    fields.Read("DefaultAnimationToPlay", settings.DefaultAnimationToPlay);
    fields.Read("DefaultHitSoundToPlay", settings.DefaultHitSoundToPlay);
    fields.Read("DefaultIdleSoundToPlay", settings.DefaultIdleSoundToPlay);
    // The resets come after the reads, since the defaults they go back to have only now been
    // filled in.
    settings.ResetAnimationToDefault();
    settings.ResetHitSoundToDefault();
    settings.ResetIdleSoundToDefault();
}

void Fill(SmashObstacle& smash, const Fields& fields) {
    fields.Read("Ignore", smash.Ignore);
    for (const Json& name : fields.Items("boxColliders")) {
        // One name can bring in several boxes, and Ignore counts boxes, not names. If the first
        // name yields two boxes and the second one, Ignore = 2 spares the box of the second name.
        // Reordering the names or adding a box to a node shifts that index.
        for (BoxCollider* box : fields.Node(name).GetAllInChildren<BoxCollider>()) smash.boxColliders.emplace_back(box);
    }
}

void Fill(CellCollisionManager& manager, const Fields& fields) {
    for (const Json& area : fields.Items("CollisionAreas")) {
        // The values are matched to the area's fields by position. The first four are all floats,
        // so swapping two of them would still compile.
        manager.CollisionAreas.push_back({area["LengthStart"].AsFloat(), area["LengthEnd"].AsFloat(),
                                          area["LeanStart"].AsFloat(), area["LeanEnd"].AsFloat(),
                                          area["Jumpable"].AsBool(), area["Duckable"].AsBool()});
    }
}

void Fill(GameSceneryObject& scenery, const Fields& fields) {
    fields.Read("IsMoving", scenery.IsMoving);
    fields.Read("IsOnCrossroad", scenery.IsOnCrossroad);
    fields.Read("OffsetMultiplier", scenery.OffsetMultiplier);
    fields.Read("PositionOffset", scenery.PositionOffset);
    fields.Read("Rotation", scenery.Rotation);
    fields.Read("AnimationToPlayOnStart", scenery.AnimationToPlayOnStart);
    fields.Read("AnimationToPlayOnActivate", scenery.AnimationToPlayOnActivate);
}

void Fill(WaterGroup& water, const Fields& fields) {
    fields.Read("waveSpeed", water.waveSpeed);
    fields.Read("waveDirection", water.waveDirection);
    fields.Read("nameToFind", water.nameToFind);
}

void Fill(FlashSprite& flash, const Fields& fields) {
    fields.Read("TimeBetweenFlashes", flash.TimeBetweenFlashes);
    for (const Json& name : fields.Items("ButtonsToFlashBetween")) {
        // The component keeps pointers to the nodes, in the order in which the model lists them.
        flash.ButtonsToFlashBetween.emplace_back(&fields.Node(name));
    }
}

void Fill(PickRandomAnimation& picker, const Fields& fields) {
    // Clips are kept by name; nothing here checks that such a clip exists.
    for (const Json& clip : fields.Items("Animations")) picker.Animations.push_back(clip.AsText());
}

void Fill(NoJumpZone& zone, const Fields& fields) {
    fields.Read("Radius", zone.Radius);
}

void Fill(Rotate& spinner, const Fields& fields) {
    fields.Read("rotationSpeed", spinner.rotationSpeed);
}

void Fill(ScrollTexture& scroller, const Fields& fields) {
    fields.Read("scrollSpeed", scroller.scrollSpeed);
}

void Fill(SlowAnimation& slow, const Fields& fields) {
    fields.Read("Speed", slow.Speed);
}

void Fill(BillboardPlane& plane, const Fields& fields) {
    fields.Read("rotated", plane.rotated);
}

/// For the components that have no settings.
void Fill(Component&, const Fields&) {}

template <class T>
void Register(const std::string& type) {
    // Overload resolution picks the Fill for T. A type without its own, such as VKBreakableObject,
    // falls back to the empty one for Component, so a new component with settings needs its own
    // overload or its extras are ignored without an error.
    Template::RegisterComponent(
        type, [](SceneObject& node, const Json& json, SceneObject& root) { Fill(node.Add<T>(), Fields(json, root)); });
}

}  // namespace

void RegisterWorldComponents() {
    // The strings are what the models spell out in their extras; changing one means changing the
    // models that use it.
    Register<ObstacleOverride>("ObstacleOverride");
    Register<SmashObstacle>("SmashObstacle");
    Register<VKBreakableObject>("VKBreakableObject");
    Register<NoJumpZone>("NoJumpZone");
    Register<CellCollisionManager>("CellCollisionManager");
    Register<GameSceneryObject>("GameSceneryObject");
    Register<MeshFloat>("MeshFloat");
    Register<Rotate>("Rotate");
    Register<BillboardPlane>("BillboardPlane");
    Register<SlowAnimation>("SlowAnimation");
    Register<PickRandomAnimation>("PickRandomAnimation");
    Register<ScrollTexture>("ScrollTexture");
    Register<WaterGroup>("WaterGroup");
    Register<FlashSprite>("FlashSprite");
}
