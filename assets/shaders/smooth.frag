uniform sampler2D picture;
uniform vec2 texelSize;
in vec2 uv;
out vec4 pixel;

vec4 At(vec2 offset) { return textureLod(picture, uv + offset * texelSize, 0.0); }

// Blurs along the edge that runs through this pixel, if there is one and no canvas (which writes alpha) is near.
void main() {
    const vec3 brightness = vec3(0.35, 0.5, 0.15);
    vec4 a = At(vec2(-0.5, -0.5)), b = At(vec2(0.5, -0.5)), c = At(vec2(-0.5, 0.5)), d = At(vec2(0.5, 0.5));
    float rising = dot(d.rgb - a.rgb, brightness), falling = dot(b.rgb - c.rgb, brightness);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    along /= max(min(size.x, size.y) * 2.0 + 0.02, max(size.x, size.y) * 0.6);
    if (a.a + b.a + c.a + d.a > 0.0) along = vec2(0.0);
    pixel = vec4((At(along).rgb + At(-along).rgb) * 0.5, 1.0);
}
