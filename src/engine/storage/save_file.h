#pragma once

#include <functional>

#include "engine/storage/save_codec.h"

namespace engine {

/// Typed values under text keys in one file. Whenever the program is killed, the file holds the whole of one commit.
/// A write that fails is logged and leaves the old file; the values stay in memory and go out with the next commit.
class SaveFile {
public:
    /// An unreadable file is set aside as <path>.damaged. With no path, nothing is ever read or written.
    explicit SaveFile(std::string path = {});

    /// Commits at once, unless inside Together.
    template <class T>
    void Save(std::string_view key, const T& value) {
        Put(key, SaveCodec<T>::Tag(), SaveCodec<T>::Write(value));
    }

    /// Makes one commit of all that `write` saves.
    void Together(const std::function<void()>& write);

    /// The fallback when the key is absent and, with a warning, when its value is of another type or not valid.
    template <class T, class Test>
    T Load(std::string_view key, T fallback, Test isValid) const {
        const SaveValue* entry = entries_.Find(key);
        if (!entry) return fallback;
        std::optional<T> value = ReadSavedField<T>(*entry, "value");
        if (value && isValid(*value)) return std::move(*value);
        log::Warning("The saved \"{}\" is unusable and was passed over", key);
        return fallback;
    }

    template <class T>
    T Load(std::string_view key, T fallback = {}) const {
        return Load(key, std::move(fallback), [](const T&) { return true; });
    }

    template <class T>
    T LoadInRange(std::string_view key, T fallback, std::type_identity_t<T> min, std::type_identity_t<T> max) const {
        return Load(key, fallback, [=](T value) { return value >= min && value <= max; });
    }

    /// Gives `to` the value of `from`, or none if that has none.
    void Copy(std::string_view from, std::string_view to);

    bool KeyExists(std::string_view key) const { return entries_.Find(key); }
    void DeleteFile();

    /// Since it was opened.
    int CommitCount() const { return commitCount_; }

private:
    void Read();
    void SetAsideDamagedFile();
    void Put(std::string_view key, std::string tag, SaveValue value);
    void Replace(std::string_view key, std::optional<SaveValue> entry);
    void Commit();

    std::string path_;
    SaveValue entries_{SaveValue::Kind::Map};
    int openBatches_ = 0;
    int commitCount_ = 0;
};

}  // namespace engine
