#pragma once

#include <cstdlib>

namespace engine {

/// Base of the engine's systems, of which the running Engine owns one each. For the engine's own files only.
template <class T>
class System {
public:
    static T& Get() {
        if (!current_) std::abort();
        return *static_cast<T*>(current_);
    }

    System(const System&) = delete;
    System& operator=(const System&) = delete;

protected:
    System() { current_ = this; }
    ~System() { current_ = nullptr; }

private:
    static inline System* current_ = nullptr;
};

}  // namespace engine
