#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A multicast callback. Raising it calls a snapshot of its listeners in the order added, so a listener may remove
/// itself or add others. Every listener belongs to a component and ends with it: none needs removing on destruction.
template <class... Arguments>
class Event {
public:
    /// Listens with a member function of `owner`. Adding the same pair again changes nothing.
    template <class T, class Handler>
    requires std::is_member_function_pointer_v<Handler>
    void Add(T& owner, Handler handler) {
        const Key key = KeyOf(handler);
        if (Has(owner, key)) return;
        Edit().push_back({owner, key, [&owner, handler](Arguments... all) { (void)(owner.*handler)(all...); }});
    }

    void Add(Component& owner, std::function<void(Arguments...)> call) {
        Edit().push_back({owner, Key{}, std::move(call)});
    }

    template <class Handler>
    void Remove(const Component& owner, Handler handler) {
        const Key key = KeyOf(handler);
        std::erase_if(Edit(), [&](const Listener& each) { return each.Is(owner, key); });
    }

    void RemoveAll(const Component& owner) {
        std::erase_if(Edit(), [&](const Listener& each) { return each.Owner.Get() == &owner; });
    }

    void operator()(Arguments... arguments) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.Owner) listener.Call(arguments...);
        }
    }

private:
    using Key = std::array<char, sizeof(void (Component::*)())>;

    struct Listener {
        Ref<Component> Owner;
        Key Handler;
        std::function<void(Arguments...)> Call;

        bool Is(const Component& owner, const Key& key) const { return Owner.Get() == &owner && Handler == key; }
    };

    template <class Handler>
    static Key KeyOf(Handler handler) {
        static_assert(sizeof handler == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }

    bool Has(const Component& owner, const Key& key) const {
        if (!listeners_) return false;
        for (const Listener& listener : *listeners_) {
            if (listener.Is(owner, key)) return true;
        }
        return false;
    }

    /// The list to change: a copy while a raise is walking the current one.
    std::vector<Listener>& Edit() {
        if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
        if (listeners_.use_count() > 1) listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        std::erase_if(*listeners_, [](const Listener& each) { return !each.Owner; });
        return *listeners_;
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace engine
