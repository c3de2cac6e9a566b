/*
 * Translates C++ values to and from SaveValue trees, with one codec chosen at compile time by
 * type. The list and map codecs call those of their elements, so types nest freely: a map from
 * strings to lists of bools is tagged Map<string,List<bool>>. Reading a simple value of the wrong
 * kind gives nothing, whereas a container drops the elements that fail and keeps the rest.
 * ReadSavedField applies a codec to one named field of a record.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>

#include "engine/platform/log.h"
#include "engine/scene/type_name.h"
#include "engine/storage/save_value.h"

namespace engine {

/// How a type is saved: its Tag(), Write(value), and Read(saved), which gives nothing for a value of another type.
/// A record has a codec of its own, next to its definition.
template <class T>
struct SaveCodec;

template <class T>
requires std::is_same_v<T, int> || std::is_same_v<T, float>
struct SaveCodec<T> {
    static std::string Tag() { return TypeName(typeid(T)); }
    // For a float this is the shortest text that reads back as the same value.
    static SaveValue Write(T value) { return SaveValue::Bare(fmt::format("{}", value)); }
    static std::optional<T> Read(const SaveValue& saved) {
        T value{};
        const char* end = saved.Content.data() + saved.Content.size();
        const auto [stop, error] = std::from_chars(saved.Content.data(), end, value);
        // The number must use up the whole text: as an int, 12x stops at the x and 1.5 at the
        // point, so both are refused. The error code catches what is out of range, such as
        // 99999999999 for an int, and the last test refuses inf and nan, which from_chars accepts
        // for floats.
        if (saved.Is != SaveValue::Kind::Bare || stop != end || error != std::errc() || !std::isfinite(value))
            return {};
        return value;
    }
};

template <>
struct SaveCodec<bool> {
    static std::string Tag() { return "bool"; }
    static SaveValue Write(bool value) { return SaveValue::Bare(value ? "true" : "false"); }
    static std::optional<bool> Read(const SaveValue& saved) {
        if (saved.Is != SaveValue::Kind::Bare || (saved.Content != "true" && saved.Content != "false")) return {};
        return saved.Content == "true";
    }
};

template <>
struct SaveCodec<std::string> {
    static std::string Tag() { return "string"; }
    static SaveValue Write(const std::string& value) { return SaveValue::Text(value); }
    static std::optional<std::string> Read(const SaveValue& saved) {
        if (saved.Is != SaveValue::Kind::Text) return {};
        return saved.Content;
    }
};

/// Any number is read: whether it names a value is the caller's to judge.
template <class T>
requires std::is_enum_v<T>
struct SaveCodec<T> {
    static std::string Tag() { return TypeName(typeid(T)); }
    // Only the number is stored, so renumbering the enumerators changes what existing saves mean.
    static SaveValue Write(T value) { return SaveCodec<int>::Write(int(value)); }
    static std::optional<T> Read(const SaveValue& saved) {
        const std::optional<int> number = SaveCodec<int>::Read(saved);
        if (!number) return {};
        return T(*number);
    }
};

template <class T>
struct SaveCodec<std::vector<T>> {
    static std::string Tag() { return "List<" + SaveCodec<T>::Tag() + ">"; }
    static SaveValue Write(const std::vector<T>& list) {
        SaveValue saved{SaveValue::Kind::List};
        for (const T& item : list) saved.Items.push_back(SaveCodec<T>::Write(item));
        return saved;
    }
    static std::optional<std::vector<T>> Read(const SaveValue& saved) {
        if (saved.Is != SaveValue::Kind::List) return {};
        std::vector<T> list;
        for (const SaveValue& each : saved.Items) {
            // Later items move up when one is dropped: as ints, 1, "a", 3 becomes 1, 3. Code that
            // gives positions a meaning must allow for that.
            if (std::optional<T> item = SaveCodec<T>::Read(each)) list.push_back(std::move(*item));
        }
        // An inner list that lost items of its own still counts as read here, and has logged its
        // own warning.
        if (list.size() < saved.Items.size()) log::Warning("Dropped unusable items of a saved {}", Tag());
        return list;
    }
};

template <class Key, class T>
struct SaveCodec<std::map<Key, T>> {
    static std::string Tag() { return "Map<" + SaveCodec<Key>::Tag() + "," + SaveCodec<T>::Tag() + ">"; }
    static SaveValue Write(const std::map<Key, T>& map) {
        SaveValue saved{SaveValue::Kind::Map};
        for (const auto& [key, value] : map) saved.Append(SaveCodec<Key>::Write(key), SaveCodec<T>::Write(value));
        return saved;
    }
    static std::optional<std::map<Key, T>> Read(const SaveValue& saved) {
        if (saved.Is != SaveValue::Kind::Map) return {};
        std::map<Key, T> map;
        for (std::size_t i = 0; i < saved.Items.size(); ++i) {
            // Keys and Items run in parallel: the key at i belongs to the item at i.
            const std::optional<Key> key = SaveCodec<Key>::Read(saved.Keys[i]);
            const std::optional<T> value = SaveCodec<T>::Read(saved.Items[i]);
            // For a repeated key emplace keeps the first value. The repeat also leaves the map
            // smaller than the saved one, so it sets off the warning below.
            if (key && value) map.emplace(*key, *value);
        }
        if (map.size() < saved.Items.size()) log::Warning("Dropped unusable entries of a saved {}", Tag());
        return map;
    }
};

/// One field of a saved record.
template <class T>
std::optional<T> ReadSavedField(const SaveValue& record, std::string_view name) {
    const SaveValue* field = record.Find(name);
    // The caller gets the same empty result for an absent field and for an unusable one.
    return field ? SaveCodec<T>::Read(*field) : std::nullopt;
}

}  // namespace engine
