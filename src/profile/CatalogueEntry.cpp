/*
 * Fills the shared fields of a catalogue entry from JSON and keeps its unlock in the preference
 * store. The save type picks the plain or the secure form, and reading and writing must make the
 * same choice.
 */
#include "profile/CatalogueEntry.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "profile/PlayerData.h"

// A missing field can fall back on an earlier member, such as PosOnBar on CharacterId. Members are
// initialised in the order the class declares them, so each source must stay declared before its
// dependant.
CatalogueEntry::CatalogueEntry(const Json& fields)
    : CharacterId(fields["CharacterId"].AsInt()),
      PosOnBar(fields["PosOnBar"].AsInt(CharacterId)),
      Name(fields["Name"].AsText()),
      TemplateName(fields["TemplateName"].AsText(Name)),
      Description(fields["Description"].AsText()),
      ResourcePath(fields["ResourcePath"].AsText()),
      ResourcePathIdle(fields["ResourcePathIdle"].AsText(ResourcePath)),
      UnlockedSprite(fields["UnlockedSprite"].AsText()),
      BasePositionOffset(fields["BasePositionOffset"].AsVec3()),
      IsFree(fields["IsFree"].AsBool()),
      IsSpecial(fields["IsSpecial"].AsBool()),
      IsPermaLocked(fields["IsPermaLocked"].AsBool()),
      isEvent(fields["isEvent"].AsBool()),
      eventNoLongerInGame(fields["eventNoLongerInGame"].AsBool()),
      shownBeforeEvent(fields["shownBeforeEvent"].AsBool()),
      eventNumber(fields["eventNumber"].AsInt()),
      m_SaveType(ParseEnum<SaveType>(fields["SaveType"].AsText()).value_or(SaveType::BasicScramble)),
      UnlockKey(fields["UnlockKey"].AsText()) {}

void CatalogueEntry::ShowSceneObject() const {
    if (SceneObjectData) SceneObjectData->SetActive(true);
}

void CatalogueEntry::HideSceneObject() const {
    if (SceneObjectData) SceneObjectData->SetActive(false);
}

bool CatalogueEntry::ReadUnlock() {
    const bool isPlain = m_SaveType == SaveType::Unsecure;
    // Once set, the flag spares the store a read. Only a stored 1 counts as unlocked.
    isUnlocked = isUnlocked || (isPlain ? Preferences::GetInt(UnlockKey) : PlayerData::GetIntSecure(UnlockKey)) == 1;
    return isUnlocked;
}

// The flag makes the unlock count at once. Nothing is flushed here; SetAsSelected in the derived
// classes does that.
void CatalogueEntry::WriteUnlock() {
    isUnlocked = true;
    if (m_SaveType == SaveType::Unsecure) {
        Preferences::SetInt(UnlockKey, 1);
    } else {
        PlayerData::SetIntSecure(UnlockKey, 1);
    }
}
