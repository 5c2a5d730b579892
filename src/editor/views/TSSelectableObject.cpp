/*
 * Turns a mouse press on a mesh into the selection of its view, or logs an error when there is
 * none.
 */
#include "editor/views/TSSelectableObject.h"

#include "editor/main/TSMain.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

void TSSelectableObject::OnMouseDown() const {
    if (!TSObject) return Log::Error("This selectable object has gone seriously wrong! ({})", Object().name);
    Log::Info("Selected {}", TSObject->_GetHeirarchyName());
    TSMain::Instance->SetSelectedHeirarchyObject(*TSObject);
}
