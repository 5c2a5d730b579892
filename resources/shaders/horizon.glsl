// The fog and the bend of the world. Positions are relative to the eye; RenderPass sets the uniforms.

uniform mat4 viewProjection;
uniform vec3 ahead;
uniform vec3 curvature;
uniform float bendStart;
uniform float groundLevel;
uniform vec3 fogColour;
uniform vec2 fogRange;
uniform vec2 sinkRange;

float Progress(vec3 position, vec2 range) {
    return clamp((dot(position, ahead) - range.x) * range.y, 0.0, 1.0);
}

float FogAt(vec3 position) {
    return smoothstep(0.0, 1.0, Progress(position, fogRange));
}

vec4 Project(vec3 position) {
    float sunk = Progress(position, sinkRange);
    float past = max(dot(position, ahead) - bendStart, 0.0);
    position.y -= max(position.y - groundLevel, 0.0) * sunk * sunk;
    return viewProjection * vec4(position + curvature * past * past, 1.0);
}
