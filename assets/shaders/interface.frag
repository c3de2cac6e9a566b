// Premultiplied sprites where the edge is 0, and elsewhere glyphs whose distance field is cut at that value.
uniform sampler2D sprites;
uniform sampler2D glyphs;
uniform vec2 spriteTexelSize;
uniform vec2 glyphTexelSize;
uniform float fieldPerTexel;
#ifdef READS_DEPTH
uniform highp sampler2D depth;
// Its corner in pixels, and one over its size.
uniform vec4 viewport;
#endif

in vec2 vTexel;
flat in vec4 vColor;
flat in float vEdge;
out vec4 pixel;

void main() {
#ifdef PLAIN
    pixel = vColor;
#else
    vec2 alongX = dFdx(vTexel), alongY = dFdy(vTexel);
    float squaredX = dot(alongX, alongX), squaredY = dot(alongY, alongY);
    if (vEdge == 0.0) {
        float level = 0.5 * log2(max(max(squaredX, squaredY), 1.0)) - 0.1;
        pixel = vColor * textureLod(sprites, vTexel * spriteTexelSize, level);
    } else {
        // The ramp is one pixel wide, but must end before the field does.
        float ramp = min(sqrt(0.5 * (squaredX + squaredY)) * fieldPerTexel, 2.0 * vEdge);
        float field = textureLod(glyphs, vTexel * glyphTexelSize, 0.0).r;
        pixel = vColor * clamp((field - vEdge) / ramp + 0.5, 0.0, 1.0);
    }
#endif
#ifdef READS_DEPTH
    if (gl_FragCoord.z > textureLod(depth, (gl_FragCoord.xy - viewport.xy) * viewport.zw, 0.0).r) pixel = vec4(0.0);
#endif
}
