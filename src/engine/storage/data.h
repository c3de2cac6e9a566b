#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// A read-only JSON value that knows where it came from. Asking for what is not there throws a LoadError that says so.
class Data {
public:
    /// assets/data/<name>.json, read once.
    static const Data& Load(std::string_view name);
    static Data Parse(std::string_view text, std::string origin);
    Data(std::shared_ptr<const nlohmann::ordered_json> value, std::string origin);

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    std::vector<Data> Items() const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Data>> Members() const;

    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;

    /// A model's extras may write a flag as 0 or 1.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;
    /// A list of exactly `count` numbers.
    std::vector<float> AsFloats(std::size_t count) const;

    /// Optional members.
    bool BoolOr(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].AsBool() : fallback; }
    int IntOr(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].AsInt() : fallback; }
    float FloatOr(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].AsFloat() : fallback; }
    std::string StringOr(std::string_view key, std::string fallback) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::shared_ptr<const nlohmann::ordered_json> value_;
    std::string origin_;
};

}  // namespace engine
