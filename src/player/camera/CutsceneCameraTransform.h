#pragma once

#include "platform/core/Math.h"

/// A fixed place for the main camera, and the ones that the menus use.
struct CutsceneCameraTransform {
    Vec3 CamPosition;
    /// Euler angles.
    Vec3 CamRotation;
    float CamFOV = 34.71f;

    static const CutsceneCameraTransform VKR2_MAINMENU, FW2_MAINMENU, MAIN_MENU_FIRST_PLAY, VKR2_STORE, VKR2_MORECOINS,
        VKR2_OPTIONS, VKR2_COSTUMES, VKR2_MISSIONS, VKR2_ACHIEVEMENTS;
};
