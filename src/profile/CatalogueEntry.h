#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class Json;
class SceneObject;

/// What characters and hoverboards have in common: how they are shown and offered, and their unlock entry.
class CatalogueEntry : public Tracked {
public:
    enum class SaveType { Unsecure, BasicScramble };

    int CharacterId = 0;
    int PosOnBar = 0;
    std::string Name, TemplateName, Description;
    /// The model's template, such as "Characters/Goldie".
    std::string ResourcePath, ResourcePathIdle;
    /// The picture's name among the icons.
    std::string UnlockedSprite;
    Vec3 BasePositionOffset;
    Handle<SceneObject> SceneObjectData;

    bool IsFree = false, IsSpecial = false, IsPermaLocked = false;
    bool isEvent = false, eventNoLongerInGame = false, shownBeforeEvent = false;
    int eventNumber = 0;

    SaveType m_SaveType = SaveType::BasicScramble;
    std::string UnlockKey;
    /// Remembers an unlock for this process, whatever the store says later.
    bool isUnlocked = false;

    void ShowSceneObject() const;
    void HideSceneObject() const;

protected:
    explicit CatalogueEntry(const Json& fields);
    ~CatalogueEntry() = default;

    bool ReadUnlock();
    void WriteUnlock();
};
