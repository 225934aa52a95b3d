#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Handler.h"
#include "engine/core/Math.h"
#include "framework/signals/CallbackList.h"
#include "framework/signals/ISignal.h"

namespace Vormex {

/// A pointer or anything Ref-like: what tells `On(owner, function)` from the forms that take a flag.
template <class Owner>
concept HandlerOwner = std::is_pointer_v<Owner> || requires(const Owner& owner) {
    owner.Get();
};

/// A list of subscriptions, called by falling priority and then in the order they were made. A handler is
/// `(this, &Class::Method)` or `(owner, lambda)`, takes all arguments or none, and is dropped when its owner is gone.
template <class HandlerType>
class ABaseSignal : public ISignal {
public:
    int count() const { return _callbacks ? _callbacks->CountAlive() : 0; }
    int dispatchCount() const { return _dispatchCount; }
    bool dispatchedAtLeastOnce() const { return _dispatchCount > 0; }

    bool Has(const HandlerType& handler) const { return Get(handler) != nullptr; }

    /// With `single`, a handler that is subscribed already keeps its subscription and gets no second one.
    SignalHandle On(const HandlerType& handler, bool single = false) {
        if (SignalHandle existing = single ? Get(handler) : nullptr) return existing;
        if (!_callbacks) _callbacks = std::make_shared<CallbackList>();
        auto callback = std::make_shared<TypedCallback>(_callbacks, handler);
        callback->On();
        return callback;
    }

    SignalHandle Once(const HandlerType& handler, bool single = false) {
        return single && Has(handler) ? Get(handler) : On(handler)->Countdown(1);
    }

    /// Removes every subscription of the handler and returns the first, if any.
    SignalHandle Off(const HandlerType& handler) {
        SignalHandle first = Get(handler);
        if (first) _callbacks->RemoveIf([&](const Callback& callback) { return HandlerOf(callback) == handler; });
        return first;
    }

    SignalHandle On(bool isOn, const HandlerType& handler, bool single = false) {
        return isOn ? On(handler, single) : Off(handler);
    }
    SignalHandle Once(bool isOn, const HandlerType& handler, bool single = false) {
        return isOn ? Once(handler, single) : Off(handler);
    }

    template <HandlerOwner Owner, class Function>
    SignalHandle On(const Owner& owner, Function function) {
        return On(HandlerType(owner, std::move(function)));
    }

    template <HandlerOwner Owner, class Function>
    SignalHandle Once(const Owner& owner, Function function) {
        return Once(HandlerType(owner, std::move(function)));
    }

    template <class Target, class Method>
    SignalHandle Off(const Target& target, Method method) {
        return Off(HandlerType(target, method));
    }

    void OffAll() {
        if (_callbacks) _callbacks->RemoveIf([](const Callback&) { return true; });
    }

    void Sort() {
        if (_callbacks) _callbacks->Sort();
    }

protected:
    template <class... Args>
    void DispatchInternal(const Args&... args) {
        ++_dispatchCount;
        if (!_callbacks || _callbacks->All().empty()) return;
        const auto emit = [&](Callback& callback) { HandlerOf(callback)(args...); };
        std::shared_ptr(_callbacks)->Dispatch(std::cref(emit));
    }

private:
    struct TypedCallback : Callback {
        TypedCallback(std::weak_ptr<CallbackList> list, HandlerType callbackHandler)
            : Callback(std::move(list)), handler(std::move(callbackHandler)) {}
        bool IsAlive() const override { return handler.IsAlive(); }

        HandlerType handler;
    };

    static const HandlerType& HandlerOf(const Callback& callback) {
        return static_cast<const TypedCallback&>(callback).handler;
    }

    SignalHandle Get(const HandlerType& handler) const {
        if (!_callbacks) return nullptr;
        for (const auto& callback : _callbacks->All()) {
            if (HandlerOf(*callback) == handler) return callback;
        }
        return nullptr;
    }

    /// Made by the first subscription: most signals never get one.
    std::shared_ptr<CallbackList> _callbacks;
    int _dispatchCount = 0;
};

/// A signal that carries the given arguments.
template <class... Args>
class ASignal : public ABaseSignal<Engine::Handler<Args...>> {
public:
    void Dispatch(Args... args) {
        this->DispatchInternal(args...);
        if (!this->hub()) return;
        // Equal hashes mean equal classes.
        for (ISignal* target : this->RelayTargets()) static_cast<ASignal*>(target)->Dispatch(args...);
    }

protected:
    ASignal() = default;
};

/// The type of event members: `TheSignal<> onDie;`, `TheSignal<Ref<Enemy>> killed;`.
template <class... Args>
class TheSignal : public ASignal<Args...> {};

class TheSignalInt : public ASignal<int> {};
class TheSignalUint : public ASignal<unsigned> {};
class TheSignalDouble : public ASignal<double> {};
class TheSignalFloat : public ASignal<float> {};
class TheSignalBool : public ASignal<bool> {};
class TheSignalString : public ASignal<std::string> {};
class TheSignalColor : public ASignal<Engine::Color> {};
class TheSignalVector2 : public ASignal<Engine::Vec2> {};
class TheSignalVector3 : public ASignal<Engine::Vec3> {};
class TheSignalVector4 : public ASignal<Engine::Vec4> {};

// Compiled once, in Signal.cpp: nearly every class uses these.
extern template class ABaseSignal<Engine::Handler<>>;
extern template class ABaseSignal<Engine::Handler<float>>;
extern template class ASignal<>;
extern template class ASignal<float>;

}  // namespace Vormex
