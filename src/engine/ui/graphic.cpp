/*
 * Reads sprites and their borders, decides whether a graphic is worth drawing, and keeps each
 * label's typeset text. A label's measurements and its drawing both go through Typeset, which does
 * the work again only when something it depends on has changed.
 */
#include "engine/ui/graphic.h"

#include <stb_image.h>

#include "engine/storage/assets.h"
#include "engine/storage/data.h"
#include "engine/text/localization.h"
#include "engine/text/typesetting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

/// Letters of fewer pixels would only shimmer.
constexpr float LeastLetterPixels = 3;

std::unique_ptr<Sprite> ReadSprite(std::string_view name) {
    auto sprite = std::make_unique<Sprite>(Sprite{.Name = std::string(name)});
    int width = 0, height = 0;
    // Only the picture's header is read here, for its size; no pixels are decoded.
    if (!stbi_info(AssetPath(sprite->File()).c_str(), &width, &height, nullptr)) {
        throw LoadError(sprite->File() + ": missing, or not a picture");
    }
    sprite->Size = {width, height};
    if (const Data& slices = Data::Load("sprites"); slices.Has(name)) {
        const std::vector<float> leftTopRightBottom = slices[name]["border"].AsFloats(4);
        // The file lists left, top, right, bottom, while BorderMin is left and bottom: 8, 4, 6, 2
        // gives (8, 2) and (6, 4).
        sprite->BorderMin = {leftTopRightBottom[0], leftTopRightBottom[3]};
        sprite->BorderMax = {leftTopRightBottom[2], leftTopRightBottom[1]};
        sprite->PixelsPerUnit = slices[name].FloatOr("scale", 1);
    }
    return sprite;
}

}  // namespace

bool DrawsNothing(const Graphic& graphic, float pixelsPerUnit) {
    if (!graphic.Enabled() || graphic.Color.a < LeastVisibleAlpha) return true;
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        return label->FontSize * pixelsPerUnit < LeastLetterPixels || (label->Term.empty() && label->Text.empty());
    }
    // Whatever is not a Label is taken for an Image, so a further kind of Graphic needs its own
    // branch before this.
    const auto& image = static_cast<const Image&>(graphic);
    return image.FillAmount <= 0 || (image.PreservesAspect && !image.Sprite);
}

const Sprite* LoadSprite(std::string_view name) {
    static AssetCache<Sprite> sprites;
    return &sprites.Get(name, [name] { return ReadSprite(name); });
}

struct Label::Cache {
    std::string Term, Language, Shown;
    bool HasParameters = false;
    TextFormat Format;
    TextBlock Block;
};

Label::Label() = default;
// Defined here because destroying the cache needs the whole of Cache, which only this place knows.
Label::~Label() = default;

std::string Label::ShownText() const { return Term.empty() ? Text : Translate(Term); }

float Label::FittedFontSize() const { return Typeset(Owner().Require<RectTransform>().Size()).FontSize; }

// A label set smaller than LeastReadableSize on purpose is cramped only once it shrinks below its
// own size.
bool Label::IsCramped() const { return FittedFontSize() < std::min(FontSize, LeastReadableSize); }

const TextBlock& Label::Typeset(Vec2 room) const {
    if (!cache_) cache_ = std::make_unique<Cache>();
    Cache& cache = *cache_;
    const TextFormat format{room, FontSize, Alignment, Wraps};
    const auto hasSameText = [&] {
        // Parameters can change while term and language stay the same, so only such terms are
        // translated again to compare.
        return Term.empty() ? cache.Shown == Text : !cache.HasParameters || cache.Shown == Translate(Term);
    };
    if (cache.Format != format || cache.Term != Term || cache.Language != localization::Language() || !hasSameText()) {
        cache = {Term, localization::Language(), ShownText(), localization::HasParameters(Term), format};
        // The block is made from the stored copy of the text, so the cache must be filled first. A
        // later call with another room overwrites the block that callers were given.
        cache.Block = engine::Typeset(cache.Shown, format);
    }
    return cache.Block;
}

}  // namespace engine
