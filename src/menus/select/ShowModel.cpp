/*
 * Creates, animates and removes the models that menus put on show. Characters and boards share one
 * helper, which loads the entry and its neighbours before making the model.
 */
#include "menus/select/ShowModel.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/scene/SceneObject.h"
#include "player/registry/BMXCharaceBikeManager.h"

namespace {

SceneObject& Make(const BMXCharaceBikeManager::Entries& entries, int id, SceneObject& parent) {
    const int count = static_cast<int>(entries.size());
    // An id out of range falls back to the first entry, so the list must not be empty.
    if (id < 0 || id >= count) id = 0;
    // Neighbours wrap round: with 5 entries, id 0 loads 0, 4 and 1. Adding count keeps the left
    // index from going negative.
    for (const int index : {id, (id + count - 1) % count, (id + 1) % count}) {
        if (!entries[index]->IsLoaded()) entries[index]->Load();
    }
    SceneObject& model = entries[id]->ObjectData().Instantiate(&parent);
    ShowModel::MoveToLayer(model, ShowModel::InterfaceLayer);
    return model;
}

}  // namespace

void ShowModel::PrepareHolder(SceneObject& holder) {
    holder.SetLocalScale(Vec3(holder.LocalScale().x));
}

SceneObject& ShowModel::MakeCharacter(int id, SceneObject& parent) {
    return Make(BMXCharaceBikeManager::Instance->characters, id, parent);
}

SceneObject& ShowModel::MakeBoard(int id, SceneObject& parent) {
    return Make(BMXCharaceBikeManager::Instance->hoverboards, id, parent);
}

void ShowModel::Remove(Handle<SceneObject>& model) {
    if (!model) return;
    model->SetActive(false);
    model->Destroy();
    // Clearing the caller's handle makes a second call do nothing.
    model = nullptr;
}

void ShowModel::Play(SceneObject& model, std::string_view clip) {
    // A model without a ClipPlayer is left as it is.
    if (auto* player = model.GetInChildren<ClipPlayer>()) player->Play(clip);
}

void ShowModel::MoveToLayer(SceneObject& root, int layer) {
    root.layer = layer;
    for (SceneObject* child : root.Children()) MoveToLayer(*child, layer);
}
