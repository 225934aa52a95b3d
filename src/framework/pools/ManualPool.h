#pragma once

#include <functional>
#include <vector>

#include "framework/updates/Coroutines.h"

namespace Vormex {

/// A pool of any component, whose owner decides when it fills and when its copies are destroyed.
template <class T>
class ManualPool : public Object {
public:
    using Callback = std::function<void(Ref<T>)>;

    ManualPool(Ref<T> original, int count, Ref<SceneObject> parent, Callback onCreate = {}, Callback onReturn = {})
        : _template(original),
          _parent(parent),
          _startPoolSize(count),
          _onCreate(std::move(onCreate)),
          _onReturn(std::move(onReturn)) {}

    bool initialized() const { return _initialized; }
    /// The free copies.
    const std::vector<Ref<T>>& items() const { return _items; }

    ManualPool& SetContainer(Ref<Container> container) {
        _container = container;
        return *this;
    }

    void Initialize(bool spawnInstances) {
        if (std::exchange(_initialized, true) || !spawnInstances) return;
        for (int i = 0; i < _startPoolSize; ++i) Spawn();
    }

    /// Makes the starting copies one at a time, each after the delay.
    void SpawnInstancesDelayed(float delay, std::function<void()> onComplete = {}) {
        Coroutines::StartRoutine(SpawnOneByOne(this, delay, std::move(onComplete)));
    }

    Ref<T> Spawn() {
        const Ref<T> copy = _container ? _container->Instantiate(_template, _parent) : Instantiate(_template, _parent);
        if (_onCreate) _onCreate(copy);
        Return(copy);
        return copy;
    }

    Ref<T> Get() {
        Initialize(true);
        std::erase(_items, Ref<T>());
        const Ref<T> item = _items.empty() ? Spawn() : _items.front();
        std::erase(_items, item);
        item->GetObject()->SetActive(true);
        return item;
    }

    void Return(Ref<T> item) {
        if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
        if (resetTransform) item->GetObject()->ResetLocalPose();
        if (_onReturn) _onReturn(item);
        item->GetObject()->SetActive(false);
        _items.push_back(item);
    }

    /// Destroys the free copies; those handed out are left alone.
    void Dispose() {
        for (const Ref<T>& item : std::exchange(_items, {})) {
            if (item) Destroy(Ref(item->GetObject()));
        }
    }

    bool resetTransform = true;

private:
    static Routine SpawnOneByOne(Ref<ManualPool> pool, float delay, std::function<void()> onComplete) {
        for (int left = pool->_startPoolSize; left > 0; --left) {
            co_await WaitSeconds(delay);
            // The routine's host outlives scenes; the pool may not.
            if (!pool) co_return;
            pool->Spawn();
        }
        if (onComplete) onComplete();
    }

    Ref<T> _template;
    Ref<SceneObject> _parent;
    Ref<Container> _container;
    int _startPoolSize;
    bool _initialized = false;
    std::vector<Ref<T>> _items;
    Callback _onCreate;
    Callback _onReturn;
};

}  // namespace Vormex
