/*
 * Keeps one object across scenes to receive sign-in results: the id and name are stored, while the
 * friends are only logged.
 */
#include "services/social/QLGameCenterBridge.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

QLGameCenterBridge& QLGameCenterBridge::Instance() {
    static Handle<QLGameCenterBridge> instance;
    // Created only while the handle is empty; later calls return the same component.
    if (!instance) instance = &SceneObject::Create("QLGameCenterBridge").Add<QLGameCenterBridge>();
    instance->Object().KeepAcrossScenes();
    return *instance;
}

void QLGameCenterBridge::ReceivedId(const std::string& id) {
    GameCenterId = id;
    Log::Info("NODE ACCESS GAMECENTER ID {}", id);
    // This second line depends on the order of arrival: it appears only if the token came before
    // the id.
    if (!AccessToken.empty()) Log::Info("QL ID GAMECENTER{}", id);
}

void QLGameCenterBridge::ReceivedName(const std::string& name) {
    Log::Info("NODE ACCESS NAME GAME CENTER{}", name);
    ProfileName = name;
}

void QLGameCenterBridge::ReceivedFriends(const std::string& friends) const {
    Log::Info("NODE RECEIVED FRIENDS GAME CENTER{}", friends);
}
