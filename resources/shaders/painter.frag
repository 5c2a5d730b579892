uniform sampler2D picture;

in vec4 uvAndEdge;
in vec4 tint;

out vec4 result;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(picture, uvAndEdge.xy);
#else
    vec4 texel = vec4(1.0);
#endif
    result = tint * vec4(texel.rgb, clamp(texel.a * uvAndEdge.z + uvAndEdge.w, 0.0, 1.0));
}
