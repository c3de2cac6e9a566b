#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A missing or malformed asset. Its text is one line that names the file and the node or key.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The full path of a file below the assets folder, which lies beside or above the running program.
std::string AssetPath(std::string_view relative);

/// The file's bytes. Throws LoadError.
std::string ReadAsset(std::string_view relative);

/// Assets of one kind by name: each is loaded once and keeps its address until the program ends.
template <class T>
class AssetCache {
public:
    /// `load` returns a std::unique_ptr<T>.
    template <class Loader>
    T& Get(std::string_view name, Loader&& load) {
        auto found = assets_.find(name);
        if (found == assets_.end()) found = assets_.emplace(name, load()).first;
        return *found->second;
    }

private:
    std::map<std::string, std::unique_ptr<T>, std::less<>> assets_;
};

}  // namespace engine
