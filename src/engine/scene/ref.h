#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Base of everything a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    bool IsAlive() const { return generation_ != nullptr; }

protected:
    /// Makes every Ref to this test false, although its memory may last until the end of the frame.
    void Expire();

private:
    template <class>
    friend class Ref;
    std::uint32_t* generation_;
};

[[noreturn]] void FailOnEmptyRef();

template <class Derived, class Base>
concept KindOf = std::convertible_to<Derived*, Base*>;

/// A weak handle: converts to a null pointer once its target is destroyed. Going through an empty one is fatal.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target || !target->IsAlive()) return;
        target_ = target;
        generation_ = static_cast<const Tracked*>(target)->generation_;
        expected_ = *generation_;
    }
    template <KindOf<T> U>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <KindOf<T> U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) FailOnEmptyRef();
        return *target;
    }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t expected_ = 0;
};

}  // namespace engine
