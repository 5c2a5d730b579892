/*
 * Turns a Figure into a jointed model and its moves into clips. Rigged builds the tree from the
 * body through hips and torso to the head and limbs, shifting each mesh so that its joint becomes
 * the origin. Animate then adds one clip for a move, with tracks that find their nodes by name, so
 * names given while building must match those used here. The tracks sample the move's act and read
 * one value of the pose; legs go through SolveLeg instead.
 */
#include "characters/Figure.h"

using namespace Skeleton;

namespace {

/// The stars of a daze are always there, too small to see.
constexpr float HiddenStarScale = 0.001f;
// The height, from the centre of the head, towards which the eyes close.
constexpr float EyeLine = -0.01f;
/// Where the game puts a jetpack, from its bone.
constexpr Vec3 JetpackOffset{-0.037f, 0.149f, 0.06f};

// Building and animating both take limb names from here, which keeps them the same.
std::string Named(const char* part, Side side) {
    return std::string(side == Left ? "Left" : "Right") + part;
}

/// Adds a joint at `pivot` for a mesh that was modelled in the same space, in which the parent is at `parentPivot`.
Node& AddJoint(Node& parent, Vec3 parentPivot, std::string name, const Mesh& mesh, Vec3 pivot) {
    // Moving the mesh by -pivot and the node by the pivot's distance from its parent cancel out,
    // so the part stays where it was modelled but turns about the pivot.
    return parent.Add(std::move(name), mesh.At(-pivot), pivot - parentPivot);
}

// An empty part gets no node; Animate makes the same test before it adds a track.
void AddDangler(Node& parent, Vec3 parentPivot, std::string name, const Dangler& dangler) {
    if (!dangler.mesh.triangles.empty()) AddJoint(parent, parentPivot, std::move(name), dangler.mesh, dangler.root);
}

void AddHead(Node& torso, const Figure& figure) {
    // The head is modelled about its centre but has to nod about the neck, so its parts are
    // shifted by -neck.
    const Vec3 neck(0, NeckHeight - HeadHeight, 0);
    Node& head = torso.Add("Head", figure.head.At(-neck), {0, NeckHeight - HipHeight, 0});
    AddJoint(head, neck, "Eyes", figure.eyes, {0, EyeLine, 0});
    AddDangler(head, neck, "Tress", figure.tress);
    if (!figure.hatHair.triangles.empty()) head.Add("HatHair", figure.hatHair, -neck);
    head.Add("HelmetBone", {}, -neck);

    const Mesh star = Decal(Star(5, 0.075f, 0.036f), Hue::Yellow).TwoSided().TurnX(-35).Unlit();
    // The scale must not be 0, because Animate divides by it. A star size of 1 gives a factor of
    // 1001, which brings 0.001 back to about full size.
    head.Add("Stars", star.At(0, 0, 0.33f).Ring(4), Vec3(0, 0.2f, 0) - neck).scale = Vec3(HiddenStarScale);
}

void AddLimbs(Node& hips, Node& torso, const Figure& figure, Side side) {
    // A left mesh that is given is reflected as well, so it has to be modelled as if for the right
    // side.
    const auto part = [=](const Mesh& right, const std::optional<Mesh>& left = {}) {
        return side == Right ? right : left.value_or(right).Scale(-1, 1, 1);
    };
    torso.Add(Named("Arm", side), part(figure.arm), {Sign(side) * figure.shoulderReach, ShoulderHeight - HipHeight, 0})
        .Add(Named("Forearm", side), part(figure.forearm, figure.leftForearm), {0, -ArmBone, 0});
    hips.Add(Named("Thigh", side), part(figure.thigh), {Sign(side) * HipReach, 0, 0})
        .Add(Named("Shin", side), part(figure.shin, figure.leftShin), {0, -LegBone, 0})
        .Add(Named("Foot", side), part(figure.foot, figure.leftFoot), {0, -LegBone, 0});
}

Motion Follow(const Act& act, Pose::Value value, float factor = 1, float offset = 0) {
    // The act is captured by value, so the track does not depend on the Move outliving this call.
    return [=](float phase) { return act(phase)[value] * factor + offset; };
}

/// Every clip drives every joint, so that none keeps a pose from the clip before.
void Animate(Model& model, const Figure& figure, const Move& move) {
    // Scales are stored in the pose as changes, hence the offset of 1: a stretch of -0.12 becomes
    // 0.88.
    const Act& act = move.act;
    Clip& clip = AnimateCarrier(model, "Body", move)
                     .Scale("Body", Follow(act, Pose::Stretch, 1, 1))
                     .Move("Hips", Follow(act, Pose::HipsShift))
                     .Turn("Hips", Follow(act, Pose::HipsTurn))
                     .Turn("Torso", Follow(act, Pose::TorsoTurn))
                     .Turn("Head", Follow(act, Pose::HeadTurn))
                     .Scale("Eyes", Follow(act, Pose::Squint, 1, 1))
                     .Scale("Stars", Follow(act, Pose::StarSize, 1 / HiddenStarScale, 1))
                     .Turn("Stars", Follow(act, Pose::StarTurn));
    for (const Side side : {Left, Right}) {
        clip.Turn(Named("Arm", side), Follow(act, side == Left ? Pose::LeftArm : Pose::RightArm))
            .Turn(Named("Forearm", side), Follow(act, side == Left ? Pose::LeftElbow : Pose::RightElbow))
            .Turn(Named("Thigh", side), [=](float phase) { return SolveLeg(act(phase), side).hip; })
            .Turn(Named("Shin", side), [=](float phase) { return SolveLeg(act(phase), side).knee; })
            .Turn(Named("Foot", side), [=](float phase) { return SolveLeg(act(phase), side).ankle; });
    }
    // The trail is scaled by looseness: 50 degrees of trail turn Pip's tail, at 0.4, by 20.
    for (const auto& [name, dangler] :
         {std::pair{"Tress", &figure.tress}, {"Cape", &figure.cape}, {"Tail", &figure.tail}}) {
        if (!dangler->mesh.triangles.empty()) clip.Turn(name, Follow(act, Pose::Trail, dangler->looseness));
    }
}

}  // namespace

Model Rigged(const Figure& figure, const Moves& moves) {
    // Hips and torso share this pivot, so the torso twists about the waist without moving away
    // from it.
    const Vec3 waist(0, HipHeight, 0);
    Model model;
    Node& hips = AddJoint(model.root.Add("Body", {}, Pivot), Pivot, "Hips", figure.hips, waist);
    Node& torso = AddJoint(hips, waist, "Torso", figure.torso, waist);
    AddDangler(hips, waist, "Tail", figure.tail);
    AddDangler(torso, waist, "Cape", figure.cape);
    // Taking off the game's own offset makes the jetpack end up at height 0.53, right behind the
    // back.
    torso.Add("JetpackBone", {}, Vec3(0, 0.53f, -figure.backDepth) - JetpackOffset - waist);
    AddHead(torso, figure);
    for (const Side side : {Left, Right}) AddLimbs(hips, torso, figure, side);
    for (const Move& move : moves) Animate(model, figure, move);
    return model;
}

// Returns the clip so that the caller can chain further tracks onto it, as Animate does.
Clip& AnimateCarrier(Model& model, const std::string& node, const Move& move) {
    return model.Animate(move.name, move.seconds, move.wrap)
        .Move(node, Follow(move.act, Pose::BodyShift))
        .Turn(node, Follow(move.act, Pose::BodyTurn));
}
