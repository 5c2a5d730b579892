/*
 * Builds the model registry and hands out its entries and templates. Assemble makes one entry for
 * each catalogue record, in catalogue order, so a position here is the index there. It also
 * registers each model's template with the components a run needs, so whoever loads the path gets
 * them too. Gliders come from a fixed list in Initialize and are owned by the table itself, not by
 * scene objects. The getters only look an entry up, while LoadCharacter and LoadHoverboard also
 * swap what is loaded.
 */
#include "player/registry/BMXCharaceBikeManager.h"

#include <fmt/format.h>

#include "platform/scene/Scenes.h"
#include "player/animation/AnimationSpeed.h"
#include "player/props/HelmetController.h"
#include "player/props/JetpackController.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"

namespace {

using Entry = BMXCharacterAssetData;

// The order is the glider's position: 3 is "Ninja".
constexpr std::array GliderNames = {"Boy", "Eric",   "Girl",  "Ninja", "Cheetah",  "Daredevil", "Hipster",    "Robot",
                                    "Sam", "Monkey", "Sasha", "Rerid", "Wrestler", "Steelsong", "Footballer", "Santa"};

void AddCharacterComponents(SceneObject& model) {
    auto& helmet = model.Add<HelmetController>();
    // The two bones are required of every character model, while the hair, the cape and the ball
    // are looked up as optional parts.
    helmet.HelmetBone = &model.Require("HelmetBone");
    helmet.HatHair = model.Find("HatHair");
    auto& jetpack = model.Add<JetpackController>();
    jetpack.JetpackBone = &model.Require("JetpackBone");
    jetpack.Cape = model.Find("Cape");
    model.Add<AnimationSpeed>().Ball = model.Find("Ball");
}

void AddBoardComponents(SceneObject& model) {
    model.Add<AnimationSpeed>();
}

/// Adds an entry, and from then on has the model's path give the model with its components.
Entry* AddEntry(SceneObject& registry, const CatalogueEntry& data, void (*addComponents)(SceneObject&)) {
    static std::set<std::string> equipped;
    const std::string& path = data.ResourcePath;
    // The set outlives the call, so a path met twice does not get its components twice. Existence
    // is tested first, so a missing template is not marked as done.
    if (Template::Exists(path) && equipped.insert(path).second)
        Template::Register(path, Template::Load(path).With(addComponents));
    return &SceneObject::Create(data.Name, &registry).Add<Entry>(path);
}

bool IsIn(const auto& list, int pos) {
    // The signed size lets -1 compare correctly; in a list of three, 0 to 2 pass and 3 does not.
    return pos >= 0 && pos < std::ssize(list);
}

Entry* At(const BMXCharaceBikeManager::Entries& entries, int pos) {
    return IsIn(entries, pos) ? entries[pos].Get() : nullptr;
}

Entry* At(const auto& table, int pos, int costume) {
    // The position has to be checked first, because the costume check already indexes the table
    // with it.
    return IsIn(table, pos) && IsIn(table[pos], costume) ? table[pos][costume].get() : nullptr;
}

void UnloadAll(const auto& entries) {
    for (const auto& entry : entries) entry->Unload();
}

Template LoadOnly(const BMXCharaceBikeManager::Entries& entries, int pos) {
    // An unknown position falls back to 0, so the list must hold at least one entry; at() throws
    // on an empty one.
    Entry& entry = *entries.at(IsIn(entries, pos) ? pos : 0);
    if (!entry.IsLoaded()) {
        // The old model is released before the new one is loaded, so the list never holds two
        // templates through this path. If the load fails, none is left and the next call tries
        // again.
        UnloadAll(entries);
        entry.Load();
    }
    return entry.ObjectData();
}

}  // namespace

BMXCharaceBikeManager& BMXCharaceBikeManager::Assemble() {
    const Scenes::Assembly assembly;
    SceneObject& object = SceneObject::Create("Models");
    auto& registry = object.Add<BMXCharaceBikeManager>();
    for (const CharacterData& data : CharacterData::All())
        registry.characters.emplace_back(AddEntry(object, data, AddCharacterComponents));
    for (const HoverboardData& data : HoverboardData::All())
        registry.hoverboards.emplace_back(AddEntry(object, data, AddBoardComponents));
    Instance = &registry;
    return registry;
}

void BMXCharaceBikeManager::Initialize() {
    Instance = this;
    // Assemble and the creation step can both lead here with the table filled; a second pass would
    // append every glider again.
    if (!m_Gliders.empty()) return;
    for (const char* name : GliderNames) {
        // Each glider gets a row with a single costume, so GetGlider(3, 0) finds
        // "Gliders/Handglider_Ninja" and GetGlider(3, 1) gives null.
        m_Gliders.emplace_back().push_back(std::make_unique<Entry>(fmt::format("Gliders/Handglider_{}", name)));
    }
}

Entry* BMXCharaceBikeManager::GetCharacter(int pos, int) const {
    return At(characters, pos);
}

Entry* BMXCharaceBikeManager::GetHoverboard(int pos, int) const {
    return At(hoverboards, pos);
}

Entry* BMXCharaceBikeManager::GetBike(int pos, int costume) const {
    return At(m_Bikes, pos, costume);
}

Entry* BMXCharaceBikeManager::GetGlider(int pos, int costume) const {
    return At(m_Gliders, pos, costume);
}

Template BMXCharaceBikeManager::LoadCharacter(int pos, int) {
    return LoadOnly(characters, pos);
}

Template BMXCharaceBikeManager::LoadHoverboard(int pos, int) {
    return LoadOnly(hoverboards, pos);
}

void BMXCharaceBikeManager::ClearCharacters() {
    UnloadAll(characters);
}

void BMXCharaceBikeManager::ClearHoverboards() {
    UnloadAll(hoverboards);
}

void BMXCharaceBikeManager::ClearBikes() {
    for (const auto& costumes : m_Bikes) UnloadAll(costumes);
}

void BMXCharaceBikeManager::ClearGliders() {
    for (const auto& costumes : m_Gliders) UnloadAll(costumes);
}

void BMXCharaceBikeManager::DestroyAll() {
    ClearCharacters();
    ClearHoverboards();
    ClearBikes();
    ClearGliders();
}
