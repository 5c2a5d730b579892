/*
 * Loads one model's template on request and logs an error when it is missing or asked for too
 * early.
 */
#include "player/registry/BMXCharacterAssetData.h"

#include "platform/core/Log.h"

void BMXCharacterAssetData::Load() {
    // A failed load also drops the template held before.
    m_Template = Template::Exists(Path + Name) ? Template::Load(Path + Name) : Template();
    if (!m_Template) Log::Error("BMXCharacterAssetData: loading the object at the path failed: {}", Path);
}

Template BMXCharacterAssetData::ObjectData() const {
    if (!m_Template) Log::Error("BMXCharacterAssetData: the object at {} has not been loaded yet", Path);
    return m_Template;
}
