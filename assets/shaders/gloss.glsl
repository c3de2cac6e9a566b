uniform vec3 key;

// A glossy surface mirrors an imagined room: a lamp, a bright ceiling and a dark floor.
vec3 WithGloss(vec3 color, vec3 normal, vec3 sight, float gloss) {
    vec3 mirrored = reflect(sight, normal);
    float lamp = max(dot(mirrored, key), 0.0);
    lamp *= lamp;
    lamp *= lamp;
    lamp *= lamp;
    float grazing = 1.0 - abs(dot(sight, normal));
    grazing *= grazing;
    return color * (1.0 + 0.10 * gloss * mirrored.y) + gloss * (0.30 * lamp * lamp + 0.10 * grazing * grazing);
}
