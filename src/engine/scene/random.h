#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// A small generator that gives the same numbers for a seed on every system.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state_(seed) {}

    /// In [min, maxExcluded); min when that range is empty.
    int Int(int min, int maxExcluded);
    /// In [min, max].
    float Float(float min, float max);

    template <class List>
    void Shuffle(List& list) {
        for (int n = int(list.size()); n > 1; --n) std::swap(list[Int(0, n)], list[n - 1]);
    }

    /// The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, int(list.size()))];
    }

private:
    std::uint64_t Next();
    std::uint64_t state_;
};

/// The game's one generator, seeded by the host. Mere decoration, such as particles, keeps its own.
Generator& Random();

}  // namespace engine
