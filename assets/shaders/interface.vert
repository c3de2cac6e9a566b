layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;

out vec2 vTexel;
flat out vec4 vColor;
flat out float vEdge;

void main() {
    gl_Position = position;
    vTexel = texel;
    vColor = vec4(color.rgb * color.a, color.a);
    vEdge = edge;
}
