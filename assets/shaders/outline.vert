// Swells a surface by the same number of pixels everywhere.
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 swell;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec2 viewSize;
uniform float width;

// Drawn this much nearer, the outline of a thing shows over the table it lies on.
const float nearness = 0.96;

void main() {
    vec4 clip = viewProjection * vec4(mix(eye, position, nearness), 1.0);
    vec4 along = viewProjection * vec4(swell.xyz, 0.0);
    vec2 outward = (along.xy * clip.w - clip.xy * along.w) * viewSize;
    clip.xy += outward / max(length(outward), 1e-6) * width * 2.0 / viewSize * max(clip.w, 0.0);
    gl_Position = clip;
}
