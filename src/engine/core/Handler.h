#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"

namespace Engine {

/// Something to call that knows whose it is: (target, member function), (owner, lambda) or a free function.
/// The function takes all of the arguments or none. Two handlers are equal when they call the same function on the
/// same target; a lambda equals only its own copies.
template <class... Args>
class Handler {
public:
    template <class Owner, class Function>
    Handler(const Owner& owner, Function function) : _owner(Ref(PointerOf(owner)).GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(function);
            _call = [target = &*Ref(PointerOf(owner)), function]([[maybe_unused]] const Args&... args) {
                if constexpr (std::is_invocable_v<Function, decltype(target), const Args&...>) {
                    (target->*function)(args...);
                } else {
                    (target->*function)();
                }
            };
        } else {
            // No member function has these two words: its adjustment is never negative.
            _function = {++_lambdasMade, ~std::uintptr_t{0}};
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                _call = std::move(function);
            } else {
                _call = [function = std::move(function)](const Args&...) mutable { function(); };
            }
        }
    }

    Handler(void (*function)(Args...)) : _isFree(true), _call(function) { Identify(function); }

    /// False once the target or owner is gone; such a handler is never run.
    bool IsAlive() const { return _isFree || _owner.IsAlive(); }
    Handle Owner() const { return _owner; }

    void operator()(const Args&... args) const {
        if (IsAlive()) _call(args...);
    }

    bool operator==(const Handler& other) const { return _owner == other._owner && _function == other._function; }

private:
    template <class Function>
    void Identify(Function function) {
        static_assert(sizeof(function) <= sizeof(_function));
        std::memcpy(_function.data(), &function, sizeof(function));
    }

    static inline std::uintptr_t _lambdasMade = 0;

    Handle _owner;
    bool _isFree = false;
    std::array<std::uintptr_t, 2> _function{};
    std::function<void(const Args&...)> _call;
};

}  // namespace Engine
