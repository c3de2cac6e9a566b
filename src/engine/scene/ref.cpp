#include "engine/scene/ref.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/platform/log.h"

namespace engine {
namespace {

/// A Ref outlives its target, so the counter it compares lives here, and is reused by later targets.
struct Generations {
    std::deque<std::uint32_t> Counters;
    std::vector<std::uint32_t*> Free;
};

Generations& AllGenerations() {
    static auto& generations = *new Generations;
    return generations;
}

}  // namespace

Tracked::Tracked() {
    Generations& all = AllGenerations();
    if (all.Free.empty()) {
        generation_ = &all.Counters.emplace_back(0);
    } else {
        generation_ = all.Free.back();
        all.Free.pop_back();
    }
}

void Tracked::Expire() {
    if (!generation_) return;
    ++*generation_;
    AllGenerations().Free.push_back(generation_);
    generation_ = nullptr;
}

void FailOnEmptyRef() {
    log::Error("An empty reference was used: its target was never set or has been destroyed");
    std::abort();
}

}  // namespace engine
