#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

struct Sprite;
struct TextBlock;

/// assets/textures/<name>.png, nine-sliced when assets/data/sprites.json gives it a border. Throws LoadError.
const Sprite* LoadSprite(std::string_view name);

/// Something drawn in its object's RectTransform. Switch it with SetEnabled.
class Graphic : public Component {
public:
    engine::Color Color = color::White;
    /// Catches pointers, for a control on or above its object or just to keep them from what lies behind.
    bool RaycastTarget = false;
};

class Image final : public Graphic {
public:
    /// Null fills the rectangle with Color, or shows nothing if it preserves its aspect.
    const engine::Sprite* Sprite = nullptr;
    /// The share that shows, from the left.
    float FillAmount = 1;
    bool PreservesAspect = false;
};

/// Text in any script, with <color=#RRGGBB> and <size=N%> tags. It wraps, then shrinks, until it fits its rectangle.
class Label final : public Graphic {
public:
    std::string Text;
    /// When set, the label shows this term in the current language instead of Text.
    std::string Term;
    /// In canvas units.
    float FontSize = 32;
    /// (0, 1) is top left.
    Vec2 Alignment{0.5f};
    bool Wraps = true;
    /// A rim that keeps it readable over the world.
    engine::Color OutlineColor = color::Clear;

    Label();
    ~Label() override;

    /// Text, or the translation of Term.
    std::string ShownText() const;

    /// FontSize, or as much less as it takes to fit.
    float FittedFontSize() const;
    /// Whether fitting has made it too small to read on a phone.
    bool IsCramped() const;

    /// Its glyphs in a rectangle of that size; set anew only when something has changed.
    const TextBlock& Typeset(Vec2 room) const;

private:
    struct Cache;
    mutable std::unique_ptr<Cache> cache_;
};

/// Fainter than this, nothing shows: the painter leaves out what has it, and what lies below an object that has it.
constexpr float LeastVisibleAlpha = 1.0f / 255;

/// Whether the painter leaves it out, drawn where a unit of its canvas is that many pixels high: switched off, too
/// faint, empty, or with letters too small to see.
bool DrawsNothing(const Graphic& graphic, float pixelsPerUnit);

}  // namespace engine
