uniform sampler2D picture;
uniform highp sampler2D depth;
in vec2 uv;
out vec4 pixel;

void main() {
    pixel = texture(picture, uv);
#ifdef DEPTH
    gl_FragDepth = texture(depth, uv).r;
#endif
}
