/*
 * Puts the age on the run controller, which must exist, and into the preferences; the consent form
 * reads both.
 */
#include "services/age/PlayersAge.h"

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "world/run/csVeskRun.h"

void StorePlayersAge(int age) {
    csVeskRun::Instance->hasPickedAge = true;
    csVeskRun::Instance->PlayersAge = age;
    Preferences::SetInt("PlayersAge", age);
    Preferences::SetInt("HasSetAge", 1);
    Log::Info("KT_ADVERT: AGE SET = {}", age);
}
