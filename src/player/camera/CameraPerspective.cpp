/*
 * Reads the remote camera choice and eases the run's shared camera offset for the high camera.
 */
#include "player/camera/CameraPerspective.h"

#include "platform/net/RemoteConfig.h"
#include "world/run/csVeskRun.h"

int CameraPerspective::Selected() {
    return RemoteConfig::GetInt("CameraPerspective");
}

void CameraPerspective::EaseOffsetTowards(Vec3 offset) {
    if (Selected() != High || !csVeskRun::Instance) return;
    Vec3& current = csVeskRun::Instance->CameraPosOffset;
    // The step is per call, not per second: from 0 towards -3, z goes to -0.3, then -0.57.
    current = Lerp(current, offset, 0.1f);
}
