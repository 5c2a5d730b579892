/*
 * Gives an object the components that its layout node asks for. MakeWidgets sets up the rectangle
 * first, then goes through a table that pairs a key with a maker; each maker found reads the
 * further keys that belong to its widget. Keys such as "colour", "align" and "delay" serve several
 * makers, which works because taking a key does not remove it. A key that belongs to a widget the
 * node lacks stays untaken, and the builder reports it. ConnectChildren does the rest once the
 * children exist.
 */
#include "platform/ui/layout/WidgetMakers.h"

#include <fmt/format.h>

#include "platform/ui/Ui.h"
#include "platform/ui/layout/LayoutNode.h"

namespace {

// An entry of the tables below: the word used in a layout and what it stands for.
template <class T>
using Named = std::pair<std::string_view, T>;

/// The least x and y, then the greatest.
const Named<Vec4> Anchors[] = {{"centre", {0.5f, 0.5f, 0.5f, 0.5f}},
                               {"top", {0.5f, 1, 0.5f, 1}},
                               {"bottom", {0.5f, 0, 0.5f, 0}},
                               {"left", {0, 0.5f, 0, 0.5f}},
                               {"right", {1, 0.5f, 1, 0.5f}},
                               {"topLeft", {0, 1, 0, 1}},
                               {"topRight", {1, 1, 1, 1}},
                               {"bottomLeft", {0, 0, 0, 0}},
                               {"bottomRight", {1, 0, 1, 0}},
                               {"fill", {0, 0, 1, 1}},
                               {"topEdge", {0, 1, 1, 1}},
                               {"bottomEdge", {0, 0, 1, 0}},
                               {"leftEdge", {0, 0, 0, 1}},
                               {"rightEdge", {1, 0, 1, 1}},
                               {"across", {0, 0.5f, 1, 0.5f}},
                               {"upright", {0.5f, 0, 0.5f, 1}}};
// The names that "order" accepts; it may also be a plain number.
constexpr Named<int> Orders[] = {{"screens", CanvasOrder::Screens}, {"topBar", CanvasOrder::TopBar},
                                 {"popups", CanvasOrder::Popups},   {"settings", CanvasOrder::Settings},
                                 {"consent", CanvasOrder::Consent}, {"dialogs", CanvasOrder::Dialogs},
                                 {"advert", CanvasOrder::Advert}};
constexpr Named<Image::Fill> Fills[] = {{"right", Image::Fill::Right},
                                        {"left", Image::Fill::Left},
                                        {"up", Image::Fill::Up},
                                        {"down", Image::Fill::Down},
                                        {"radial", Image::Fill::Radial}};
constexpr Named<std::pair<bool, bool>> ScrollAxes[] = {
    {"horizontal", {true, false}}, {"vertical", {false, true}}, {"both", {true, true}}};

// Finds the entry with this name. Anything else throws, and the message quotes the first entry as
// an example.
template <class T, size_t Count>
T Choose(const Named<T> (&choices)[Count], const Json& name) {
    const auto found = std::ranges::find(choices, name.AsText(), &Named<T>::first);
    if (found == std::end(choices)) {
        throw std::runtime_error(
            fmt::format("{} is not one of the choices, such as \"{}\"", name.Dump(), choices[0].first));
    }
    return found->second;
}

// Nothing means the centre. Two numbers give a point, four a range: [0.2, 1] becomes (0.2, 1, 0.2,
// 1), which stretches on neither axis.
Vec4 ReadAnchors(const Json& value) {
    if (!value.Exists()) return Vec4(0.5f);
    if (value.IsText()) return Choose(Anchors, value);
    const Vec2 min = value.AsVec2();
    return {min, value[2].AsFloat(min.x), value[3].AsFloat(min.y)};
}

// The middle of the anchors, so that the same words serve both purposes: "topLeft" gives (0, 1),
// "topEdge" (0.5, 1) and "fill" (0.5, 0.5).
Vec2 ReadAlignment(const Json& value) {
    const Vec4 anchors = ReadAnchors(value);
    return Vec2(anchors.x + anchors.z, anchors.y + anchors.w) / 2.0f;
}

Colour ReadColour(const Json& value, Colour absent = Colour::White) {
    return value.Exists() ? Styles::GetColour(value.AsText()) : absent;
}

void MakeRect(LayoutNode& node, SceneObject& object) {
    // A node with none of these three keys fills its parent; one with only "at" or "size" is
    // anchored at the centre.
    const bool isPlaced = node.Has("anchor") || node.Has("at") || node.Has("size");
    const Json& anchor = node.Take("anchor");
    const Vec4 anchors = isPlaced ? ReadAnchors(anchor) : Vec4(0, 0, 1, 1);
    const Vec2 min(anchors.x, anchors.y), max(anchors.z, anchors.w);
    // A named anchor also sets the pivot, so with "topLeft" the "at" runs from the parent's corner
    // to the object's own. Anchors in numbers leave the pivot central.
    const Vec2 pivot = node.Take("pivot").AsVec2(anchor.IsText() ? ReadAlignment(anchor) : Vec2(0.5f));
    const Insets margin = Insets::Read(node.Take("margin"));
    const glm::bvec2 stretched = glm::notEqual(min, max);
    // Moves the pivot so that each side keeps its own margin. With 10 on the left, 30 on the right
    // and a pivot of 0.5 the shift is 10 - 40 * 0.5 = -10; in a parent 200 wide, the rectangle
    // then runs from 10 to 170.
    const Vec2 shift = Vec2(margin.left, margin.bottom) - margin.Total() * pivot;

    auto& rect = object.Add<UiRect>();
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    // Chosen for each axis: where the anchors are apart the margins decide and "size" is ignored,
    // elsewhere "size" decides and the margins are ignored.
    rect.SetSizeDelta(glm::mix(node.Take("size").AsVec2(rect.SizeDelta()), -margin.Total(), stretched));
    rect.SetAnchoredPosition(node.Take("at").AsVec2() + glm::mix(Vec2(0), shift, stretched));
    rect.alpha = node.Take("alpha").AsFloat(1);
    // A scroll view clips unless told otherwise. The key is only asked for here; its maker takes
    // it later.
    rect.clips = node.Take("clip").AsBool(node.Has("scroll"));
    rect.grows = node.Take("grow").AsBool();
    rect.floats = node.Take("float").AsBool();
    object.SetLocalScale(node.Take("scale").AsVec3(Vec3(1)));
    if (node.Has("turn")) object.SetLocalEulerAngles({0, 0, node.Take("turn").AsFloat()});
}

void MakeImage(LayoutNode& node, SceneObject& object, const Json& sprite) {
    auto& image = object.Add<Image>();
    image.sprite = sprite.AsText();
    // Stops the build at the node with the wrong name, where the trail can still tell which one it
    // is.
    if (!image.sprite.Exists())
        throw std::runtime_error(fmt::format("there is no icon, shape or model for {}", sprite.Dump()));
    image.colour = ReadColour(node.Take("colour"));
    // Without the key the image keeps its own default, as it does for the radius.
    if (node.Has("fill")) image.fill = Choose(Fills, node.Take("fill"));
    if (node.Has("radius")) image.radius = node.Take("radius").AsFloat();
    image.fillAmount = node.Take("amount").AsFloat(1);
    image.keepsAspect = node.Take("keepAspect").AsBool(true);
    image.slice = node.Take("slice").AsFloat();
    image.grey = node.Take("grey").AsBool();
    image.blocksPointer = node.Take("blocks").AsBool();
}

void MakeText(LayoutNode& node, SceneObject& object, const Json& fontSize) {
    // Both would read the same "colour". This also catches an image whose style brings a font
    // size.
    if (node.Has("image")) throw std::runtime_error("a node cannot have both an image and a text");
    auto& text = object.Add<Text>();
    text.text = node.Take("text").AsText();
    text.fontSize = fontSize.AsFloat();
    text.smallestSize = node.Take("smallest").AsFloat(text.smallestSize);
    text.colour = ReadColour(node.Take("colour"));
    text.outlineColour = ReadColour(node.Take("outline"), Colour::Clear);
    text.outlineWidth = node.Take("outlineWidth").AsFloat(text.outlineWidth);
    text.shadowDrop = node.Take("shadow").AsFloat();
    text.alignment = ReadAlignment(node.Take("align"));
    text.wraps = node.Take("wrap").AsBool();
    text.hugs = node.Take("hug").AsBool();
}

template <class Control>
Control& AddControl(LayoutNode& node, SceneObject& object) {
    // Reads the one key that all controls share, so their makers need not.
    auto& control = object.Add<Control>();
    control.interactable = node.Take("interactable").AsBool(true);
    return control;
}

void MakeButton(LayoutNode& node, SceneObject& object, const Json& kind) {
    // A kind that reads as false adds no button. An "interactable" beside it is then reported as
    // unknown, unless another control on the node takes it.
    if (kind.AsBool()) AddControl<Button>(node, object).showsState = kind.AsText() != "plain";
}

void MakeToggle(LayoutNode& node, SceneObject& object, const Json& on) {
    AddControl<Toggle>(node, object).SetOnSilently(on.AsBool());
}

void MakePointerArea(LayoutNode& node, SceneObject& object, const Json& wanted) {
    if (wanted.AsBool()) AddControl<PointerArea>(node, object);
}

void MakeSlider(LayoutNode& node, SceneObject& object, const Json& range) {
    auto& slider = AddControl<Slider>(node, object);
    slider.minValue = range[0].AsFloat();
    slider.maxValue = range[1].AsFloat(1);
    slider.wholeNumbers = node.Take("whole").AsBool();
    // Comes after the range, because the minimum is the default: a range of [1, 5] without a
    // "value" starts at 1.
    slider.SetValueSilently(node.Take("value").AsFloat(slider.minValue));
}

void MakeScrollView(LayoutNode& node, SceneObject& object, const Json& axes) {
    auto& view = AddControl<ScrollView>(node, object);
    // Only the axes are set here. The content is the first child, which does not exist yet;
    // ConnectChildren links it.
    std::tie(view.horizontal, view.vertical) = Choose(ScrollAxes, axes);
    view.hasInertia = node.Take("inertia").AsBool(true);
    view.staysInBounds = node.Take("bounded").AsBool(true);
}

void MakeTextField(LayoutNode& node, SceneObject& object, const Json& maxLength) {
    auto& field = AddControl<TextField>(node, object);
    field.maxLength = maxLength.AsInt();
    field.digitsOnly = node.Take("digits").AsBool();
}

template <LayoutGroup::Kind Kind>
void MakeGroup(LayoutNode& node, SceneObject& object, const Json& measure) {
    auto& group = object.Add<LayoutGroup>(Kind);
    group.padding = Insets::Read(node.Take("padding"));
    group.alignment = ReadAlignment(node.Take("align"));
    group.fitsChildren = node.Take("fit").AsBool();
    // The value of "row" or "column" is the gap itself, while that of "grid" is the cell size and
    // the gap has its own key. A "gap" on a row is therefore reported as unknown, as are "columns"
    // and "rows".
    group.spacing = Kind == LayoutGroup::Kind::Grid ? node.Take("gap").AsVec2() : measure.AsVec2();
    if (Kind != LayoutGroup::Kind::Grid) return;
    group.cellSize = measure.AsVec2();
    group.columns = node.Take("columns").AsInt();
    group.rows = node.Take("rows").AsInt();
}

void MakeModelStage(LayoutNode& node, SceneObject& object, const Json& path) {
    auto& stage = object.Add<ModelStage>();
    stage.tilt = node.Take("tilt").AsFloat(stage.tilt);
    stage.spin = node.Take("spin").AsFloat();
    // Read even when there is no model to show, so that the key counts as taken.
    const Vec3 angles = node.Take("angles").AsVec3({0, 180, 0});
    if (!path.AsText().empty()) stage.Show(path.AsText(), angles);
}

void MakeParticles(LayoutNode& node, SceneObject& object, const Json& style) {
    auto& particles = object.Add<UiParticles>(style.AsText());
    particles.colour = ReadColour(node.Take("colour"));
    particles.playsWhenShown = node.Take("autoplay").AsBool(true);
}

void MakeMotion(LayoutNode& node, SceneObject& object, const Json& description) {
    auto& motion = object.GetOrAdd<UiMotion>();
    // Set before the early return, so that "delay" counts as taken either way.
    motion.delay = node.Take("delay").AsFloat();
    if (description == Json("")) return;
    motion.Define("Shown", description);
    motion.whenShown = "Shown";
}

void MakeMotionStates(LayoutNode& node, SceneObject& object, const Json& states) {
    // Shares one component with "motion" when a node has both keys; the two then read the same
    // delay.
    auto& motion = object.GetOrAdd<UiMotion>();
    motion.delay = node.Take("delay").AsFloat();
    // The states are only defined. Unlike "motion", this does not choose one to play when the
    // object is shown.
    for (const std::string& state : states.Keys()) motion.Define(state, states[state]);
}

/// Each is given the value of the key that asks for it. Every text has a font size from its style.
using Maker = void (*)(LayoutNode&, SceneObject&, const Json&);
// Components are added in the order of this table, whatever the order of the keys in the layout.
constexpr Named<Maker> Makers[] = {
    {"image", MakeImage},
    {"fontSize", MakeText},
    {"button", MakeButton},
    {"toggle", MakeToggle},
    {"pointer", MakePointerArea},
    {"slider", MakeSlider},
    {"scroll", MakeScrollView},
    {"field", MakeTextField},
    {"row", MakeGroup<LayoutGroup::Kind::Row>},
    {"column", MakeGroup<LayoutGroup::Kind::Column>},
    {"grid", MakeGroup<LayoutGroup::Kind::Grid>},
    {"model", MakeModelStage},
    {"particles", MakeParticles},
    {"motion", MakeMotion},
    {"states", MakeMotionStates},
};

}  // namespace

void MakeWidgets(LayoutNode& node, SceneObject& object) {
    // Comes first and for all nodes, so the makers below find the rectangle in place.
    MakeRect(node, object);
    if (const Json& order = node.Take("order"); order.Exists())
        object.Add<CanvasLayer>(order.IsText() ? Choose(Orders, order) : order.AsInt());
    for (const auto& [key, make] : Makers) {
        // The key is taken before its maker runs, so it counts as read even if the maker adds
        // nothing.
        if (node.Has(key)) make(node, object, node.Take(key));
    }
}

void ConnectChildren(SceneObject& object) {
    // The maker set the state before there were any children; setting the same state again lets it
    // take effect with them in place.
    if (auto* toggle = object.Get<Toggle>()) toggle->SetOnSilently(toggle->IsOn());
    // The build finishes the children first, so nested groups have had their turn before this one.
    if (auto* group = object.Get<LayoutGroup>(); group && group->IsLive()) group->Arrange();
    // Only the first child becomes the content. A scroll view without children is left without
    // any.
    if (auto* view = object.Get<ScrollView>(); view && !object.Children().empty())
        view->content = &UiRect::Of(object.Child(0));
}
