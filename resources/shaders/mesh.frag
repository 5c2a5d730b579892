in vec4 premultiplied;

out vec4 fragment;

void main() {
    fragment = premultiplied;
}
