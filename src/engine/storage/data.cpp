/*
 * Wraps parsed JSON in Data values, each holding a pointer to one node and the path by which it
 * was reached. Load keeps the root of a file in a cache; indexing, Items and Members step down
 * from a node and lengthen the path. The As methods check the node's type before converting it,
 * and a mismatch goes to Fail, which puts the path in front of the problem.
 */
#include "engine/storage/data.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/storage/assets.h"

namespace engine {

using Json = nlohmann::ordered_json;

const Data& Data::Load(std::string_view name) {
    static AssetCache<Data> cache;
    // If reading or parsing throws, nothing enters the cache and a later Load tries again.
    return cache.Get(name, [&] {
        const std::string file = fmt::format("data/{}.json", name);
        return std::make_unique<Data>(Parse(ReadAsset(file), "assets/" + file));
    });
}

Data Data::Parse(std::string_view text, std::string origin) {
    try {
        // The origin is copied rather than moved because the handler below still needs it.
        return {std::make_shared<const Json>(Json::parse(text)), origin};
    } catch (const Json::exception& error) {
        throw LoadError(origin + ": " + error.what());
    }
}

Data::Data(std::shared_ptr<const Json> value, std::string origin)
    : value_(std::move(value)), origin_(std::move(origin)) {}

bool Data::Has(std::string_view key) const { return value_->contains(key); }

Data Data::operator[](std::string_view key) const {
    // On a node that is not an object, find gives end(), so indexing a list by key also reports a
    // missing key.
    const auto found = value_->find(key);
    if (found == value_->end()) Fail(fmt::format("no key \"{}\"", key));
    // The pointer aims at the member but shares ownership of the whole document, so a child stays
    // valid after its parent Data is gone.
    return {{value_, &*found}, fmt::format("{} > {}", origin_, key)};
}

std::vector<Data> Data::Items() const {
    if (!IsList()) Fail("a list is expected");
    std::vector<Data> items;
    // The size before the push is the index of this item, so the first one is named origin[0].
    for (const Json& item : *value_) items.push_back({{value_, &item}, fmt::format("{}[{}]", origin_, items.size())});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!value_->is_object()) Fail("an object is expected");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Data::IsBool() const { return value_->is_boolean(); }
bool Data::IsNumber() const { return value_->is_number(); }
bool Data::IsString() const { return value_->is_string(); }
bool Data::IsList() const { return value_->is_array(); }

bool Data::AsBool() const {
    // Any number other than 0 counts as true.
    if (IsNumber()) return AsFloat() != 0;
    if (!IsBool()) Fail("true or false is expected");
    return value_->get<bool>();
}

int Data::AsInt() const {
    const float value = AsFloat();
    // 3.0 passes and gives 3; 2.5 fails the first test and 3e9 the second. The bound lies below
    // the largest int, 2147483647, so the conversion below cannot overflow.
    if (value != std::floor(value) || std::abs(value) > 2e9f) Fail("a whole number is expected");
    return value_->get<int>();
}

float Data::AsFloat() const {
    if (!IsNumber()) Fail("a number is expected");
    return value_->get<float>();
}

std::string Data::AsString() const {
    if (!IsString()) Fail("a text is expected");
    return value_->get<std::string>();
}

Vec2 Data::AsVec2() const {
    const std::vector<float> values = AsFloats(2);
    return {values[0], values[1]};
}

Vec3 Data::AsVec3() const {
    const std::vector<float> values = AsFloats(3);
    return {values[0], values[1], values[2]};
}

Color Data::AsColor() const {
    std::string text = AsString();
    // Without an alpha the colour is opaque: #FFF4DE becomes #FFF4DEFF, whose upper 24 bits are
    // the colour and whose low byte, 255, gives alpha 1. This must precede taking `end`, since
    // appending may move the characters.
    if (text.size() == 7) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        Fail("a colour such as #FFF4DE is expected");
    }
    return Rgb(rgba >> 8, float(rgba & 255) / 255);
}

std::vector<float> Data::AsFloats(std::size_t count) const {
    // The list test comes first, as the others only make sense for a list. The exact count is what
    // lets AsVec2 and AsVec3 index without checking.
    const bool fits = IsList() && value_->size() == count && std::ranges::all_of(*value_, &Json::is_number);
    if (!fits) Fail(fmt::format("a list of {} numbers is expected", count));
    return value_->get<std::vector<float>>();
}

std::string Data::StringOr(std::string_view key, std::string fallback) const {
    // The fallback covers an absent key only; a key that is present with another type still
    // throws.
    return Has(key) ? (*this)[key].AsString() : fallback;
}

void Data::Fail(std::string_view problem) const { throw LoadError(fmt::format("{}: {}", origin_, problem)); }

}  // namespace engine
