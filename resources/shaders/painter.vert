layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 edge;

uniform vec2 viewSize;

out vec4 uvAndEdge;
out vec4 tint;

void main() {
    uvAndEdge = vec4(uv, edge);
    tint = colour;
    gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
}
