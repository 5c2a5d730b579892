#include "horizon.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 colour;
layout(location = 3) in float glow;

out vec2 place;
out vec4 premultiplied;

void main() {
    place = coordinates;
    premultiplied = vec4(colour.rgb, 1.0 - glow) * colour.a * (1.0 - FogAt(position));
    gl_Position = Project(position);
}
