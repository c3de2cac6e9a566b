in vec4 color;
#ifdef TEXTURE
uniform sampler2D picture;
in vec2 pictureAt;
#endif
#ifdef LIGHTMAP
uniform sampler2D lightmap;
in vec2 lightAt;
#endif
#ifdef PIXEL_GLOSS
in vec4 surface;
in vec3 sight;
#endif
out vec4 pixel;

#include "gloss.glsl"

void main() {
    pixel = color;
#ifdef TEXTURE
    pixel *= texture(picture, pictureAt);
#endif
#ifdef LIGHTMAP
    pixel.rgb *= texture(lightmap, lightAt).rgb;
#endif
#ifdef PIXEL_GLOSS
    pixel.rgb = WithGloss(pixel.rgb, normalize(surface.xyz), normalize(sight), surface.w);
#endif
}
