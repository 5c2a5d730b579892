#pragma once

#include "platform/render/Atmosphere.h"
#include "platform/render/RenderPass.h"

/// Draws the backdrop and the sky's gradient, both centred on the eye, wherever the depth test lets them through.
void DrawSky(const Atmosphere& atmosphere, const Viewpoint& viewpoint);
