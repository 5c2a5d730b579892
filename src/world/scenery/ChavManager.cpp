/*
 * Keeps walkers in two lists: Chavs for those in use and InactiveChavs for those waiting. Start
 * moves one from the second to the first, and UpdateChav moves it back once its ChavActive flag is
 * off.
 */
#include "world/scenery/ChavManager.h"

#include "foundation/scene/PoolingManager.h"
#include "platform/core/Random.h"
#include "player/state/GameData.h"
#include "world/track/stCell.h"

namespace {

constexpr int SlotsPerCell = 5;

}  // namespace

void ChavManager::AddChav(const stCell& cell) {
    Start(cell, Random::Range(0, SlotsPerCell));
    ++GameData::ChavsAboutToSpawn;
}

void ChavManager::AddChav(const stCell& cell, int index) {
    Start(cell, index);
    ++GameData::ChavsSpawned;
}

void ChavManager::Start(const stCell& cell, int slot) {
    // Walkers go with the object pools at the end of a run.
    std::erase(InactiveChavs, nullptr);
    // A template is drawn only when nobody is waiting; a reused walker keeps the model it was made
    // with. chavTemplates must not be empty here.
    if (InactiveChavs.empty()) {
        InactiveChavs.emplace_back(&InstantiateNewChav(Random::Range(0, static_cast<int>(chavTemplates.size()))));
    }
    Chav& walker = *Chavs.emplace_back(InactiveChavs.front());
    InactiveChavs.erase(InactiveChavs.begin());
    walker.SetObjectActive();
    walker.OnStart(cell.CellPosition, cell.CellDirection, slot);
}

Chav& ChavManager::InstantiateNewChav(int index) {
    SceneObject& model = PoolingManager::Create(chavTemplates.at(index))->SceneObject();
    model.SetParent(&Object());
    Chav& walker = model.Add<Chav>();
    walker.index = index;
    walker.shadowTemplate = shadowTemplate;
    return walker;
}

void ChavManager::OnUpdate() {
    for (size_t i = 0; i < Chavs.size(); ++i) UpdateChav(i);
}

void ChavManager::UpdateChav(size_t index) {
    Chav* walker = Chavs.at(index);
    // A walker still active stays put. A null handle is dropped from the list without being
    // parked.
    if (walker && walker->ChavActive) return;
    Chavs.erase(Chavs.begin() + index);
    if (!walker) return;
    walker->SetObjectInactive();
    InactiveChavs.emplace_back(walker);
}

void ChavManager::DestroyAll() {
    // Runs backwards because UpdateChav erases the entry, which shifts only the places already
    // dealt with.
    for (size_t i = Chavs.size(); i-- > 0;) {
        if (Chav* walker = Chavs[i]) {
            walker->SetShadowOffscreen();
            // Without this, UpdateChav would take the walker for a busy one and leave it in the
            // list.
            walker->ChavActive = false;
        }
        UpdateChav(i);
    }
}
