#include "horizon.glsl"

// Light and fog are worked out here, since a software renderer pays dearly for every step of a fragment shader.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 tint;

uniform vec3 towardsSun;
uniform vec3 sunColour;
uniform vec3 ambientColour;
uniform float opaque;
uniform float additive;

out vec4 premultiplied;

void main() {
    vec3 placed = vec4(position, 1.0) * rows;
    vec3 outward = vec4(normal, 0.0) * rows;
    float facing = max(dot(outward, towardsSun), 0.0) * inversesqrt(dot(outward, outward) + 1e-12);
    vec3 lit = min(colour.rgb * tint.rgb * (ambientColour + sunColour * facing), 1.0);

    float covers = 1.0 - additive;
    float alpha = max(colour.a * tint.a, opaque);
    premultiplied = vec4(mix(lit, fogColour * covers, FogAt(placed)), covers) * alpha;
    gl_Position = Project(placed);
}
