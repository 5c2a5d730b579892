uniform sampler2D picture;

in vec4 uvAndEdge;
in vec4 tint;

out vec4 result;

void main() {
    vec4 texel = texture(picture, uvAndEdge.xy);
    result = tint * vec4(texel.rgb, clamp(texel.a * uvAndEdge.z + uvAndEdge.w, 0.0, 1.0));
}
