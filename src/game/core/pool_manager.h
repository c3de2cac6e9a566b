#pragma once

#include <deque>
#include <functional>
#include <map>

#include "game/core/prelude.h"

namespace game {

/// Makes ahead of time the objects that come and go, and hands them out by tag.
class PoolManager : public Component {
public:
    enum class Policy {
        /// Hands out its objects in turn, whether or not the last user is done with them.
        Ring,
        /// Skips what is in use, from SpawnFromPool until ReparentToPools, and makes another when all are.
        Growing,
    };

    struct Pool {
        std::string tag;
        Template templateObject;
        int size = 1;
        Policy policy = Policy::Ring;
        /// Where the copies wait; below the manager when not given.
        Ref<Object> parent;
    };

    static inline Ref<PoolManager> instance;

    std::vector<Pool> pools;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// The pool's next object, active and as new; null, with a warning, when there is none.
    Object* SpawnFromPool(std::string_view tag, Vec3 position = {}, const Quat& rotation = NoRotation);
    /// Parks the object. Whatever pooled things lie in or on it go back to their own pools.
    void ReparentToPools(std::string_view tagToCheck, Object& object);

    bool HasPool(std::string_view tag) const { return poolDictionary.contains(tag); }
    /// Whether any of the pool's objects that are handed out and not yet parked passes the test.
    bool AnyInUse(std::string_view tag, const std::function<bool(const Object&)>& test) const;

private:
    struct Ring {
        const Pool* Of;
        std::deque<Ref<Object>> Members;
    };

    Object& MakeMember(const Pool& pool);

    std::map<std::string, Ring, std::less<>> poolDictionary;
};

/// Marks a member of a pool.
struct Pooled : Component {
    std::string Tag;
    bool IsInUse = false;
};

}  // namespace game
