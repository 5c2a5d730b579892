#pragma once

#include "platform/scene/Component.h"

/// Marks an object that a cutscene animates.
class CutsceneAnimationObject : public Component {};

/// Marks an object that rides on the camera.
class CameraAttachment : public Component {};
