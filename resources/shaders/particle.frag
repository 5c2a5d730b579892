uniform sampler2D atlas;

in vec2 place;
in vec4 premultiplied;

out vec4 fragment;

void main() {
    fragment = premultiplied * texture(atlas, place).rrrg;
}
