#pragma once

#include "platform/scene/Component.h"

/// Marks the root of a piece of track.
class TrackManager : public Component {};

/// Marks an effect that ends by itself.
class PEDestoryTimed : public Component {};
