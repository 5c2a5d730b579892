#pragma once

#include <string>
#include <vector>

#include "platform/render/ModelView.h"
#include "platform/render/Picture.h"

/// One picture to take.
struct Shot {
    /// Each is "Path" or "fx:Effect", and then perhaps "@x,y,z" or "@x,y,z,yaw".
    std::vector<std::string> items;
    /// The size, the angles of a framing camera, the clip and the time.
    PortraitOptions picture;
    /// x, y, z, pitch, yaw and field of view, as far as they are given. With none the models are framed, without fog.
    std::vector<float> camera;
    int oversampling = 1;
    bool showColliders = false;
};

/// Builds a scene for the shot, draws it and clears it away. Renderer::statistics tells what was drawn.
Picture TakeShot(const Shot& shot);
/// Replaces each item that ends in "*" by all the models whose paths begin with it.
std::vector<std::string> ExpandItems(const std::vector<std::string>& items);
