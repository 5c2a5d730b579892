#pragma once

#include <string_view>

#include "platform/core/Handle.h"

class SceneObject;

/// Copies of the registry's characters and boards, for a screen to put on show.
namespace ShowModel {

/// The layer of a model that belongs to a screen rather than to the world.
constexpr int InterfaceLayer = 5;

/// Layouts scale across and up only; this gives a widget that holds a model the same scale in depth.
void PrepareHolder(SceneObject& holder);

/// Both put the copy at the parent's origin, and load its neighbours in the registry so that browsing does not wait.
/// An unknown id gives the first model; costumes share their model.
SceneObject& MakeCharacter(int id, SceneObject& parent);
SceneObject& MakeBoard(int id, SceneObject& parent);

/// Takes the model, if there is one, out of view at once and forgets it.
void Remove(Handle<SceneObject>& model);
void Play(SceneObject& model, std::string_view clip);
void MoveToLayer(SceneObject& root, int layer);

}  // namespace ShowModel
