// Vertices arrive in world space, with their material's colour and the light volume's light already in `tint`.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 tint;
layout(location = 2) in vec4 normalAndGloss;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 lightmapUv;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform float lightRange;

out vec4 color;
#ifdef TEXTURE
out vec2 pictureAt;
#endif
#ifdef LIGHTMAP
out vec2 lightAt;
#endif
#ifdef PIXEL_GLOSS
out vec4 surface;
out vec3 sight;
#endif

#include "gloss.glsl"

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    color = tint;
#ifdef TEXTURE
    pictureAt = uv;
#endif
#ifdef LIGHTMAP
    lightAt = lightmapUv;
    color.rgb *= lightRange;
#endif
#ifdef VERTEX_GLOSS
    color.rgb = WithGloss(color.rgb, normalAndGloss.xyz, normalize(position - eye), normalAndGloss.w);
#endif
#ifdef PIXEL_GLOSS
    surface = normalAndGloss;
    sight = position - eye;
#endif
}
