#pragma once

#include "platform/scene/Component.h"

/// These mark the objects of a screen that belong to the tiered missions: one mission's label, and their list.
class FWMissionLabel : public Component {};
class FWMissionManager : public Component {};
