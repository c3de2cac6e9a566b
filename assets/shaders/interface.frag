// Plain colour, a premultiplied SPRITE, or a GLYPH whose distance field is cut at the edge's value.
uniform sampler2D atlas;
uniform vec2 texelSize;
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
    pixel = vColor;
#ifdef SPRITE
    pixel *= texture(atlas, vTexel * texelSize, -0.1);
#endif
#ifdef GLYPH
    // The ramp is one pixel wide, but must end before the field does.
    vec2 alongX = dFdx(vTexel), alongY = dFdy(vTexel);
    float ramp = min(sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY))) * fieldPerTexel, 2.0 * vEdge);
    pixel *= clamp((texture(atlas, vTexel * texelSize).r - vEdge) / ramp + 0.5, 0.0, 1.0);
#endif
#ifdef READS_DEPTH
    if (gl_FragCoord.z > texture(depth, (gl_FragCoord.xy - viewport.xy) * viewport.zw).r) pixel = vec4(0.0);
#endif
}
