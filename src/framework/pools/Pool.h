#pragma once

#include <functional>
#include <vector>

#include "framework/Framework.h"

namespace Vormex {

/// Hands out copies of one template and takes them back.
template <class T>
class IPool : public Object {
public:
    virtual Ref<T> itemTemplate() const = 0;
    virtual int size() const = 0;
    virtual Ref<SceneObject> parent() const = 0;

    virtual void Initialize() = 0;
    /// Copies are then made with injection.
    virtual void Initialize(Ref<Container> container) = 0;
    virtual Ref<T> Get() = 0;
    virtual void Return(Ref<T> item) = 0;
};

/// Makes a component poolable: `class Coin : public Component, public IPoolItem<Coin>`.
template <class T>
class IPoolItem {
public:
    /// Before the object is activated.
    virtual void TakeItem() {}
    /// Before the object is deactivated; also once for every fresh copy.
    virtual void ReturnItem() {}

    Ref<IPool<T>> pool;
    bool isTook = false;

protected:
    ~IPoolItem() = default;
};

/// Puts a pooled object at the origin of its pool's parent, or of the scene.
void ResetPooledObject(SceneObject& object, Ref<SceneObject> parent);

/// A pool that fills on first use, grows when no copy is free and never shrinks.
template <class T>
class PoolBase : public IPool<T> {
public:
    using SpawnCallback = std::function<void(int index, Ref<T> copy)>;

    Ref<T> itemTemplate() const final { return _template; }
    int size() const final { return _size; }
    Ref<SceneObject> parent() const final { return _parent; }
    bool initialized() const { return _initialized; }

    void Initialize() final {
        if (std::exchange(_initialized, true) || !_free.empty()) return;
        for (int i = 0; i < _size; ++i) SpawnItem();
    }

    void Initialize(Ref<Container> container) final {
        if (_initialized) return;
        _container = container;
        Initialize();
    }

    /// Empty only when the pool has no template.
    Ref<T> Get() final {
        Initialize();
        Ref<T> item = FirstFree();
        if (!item) item = SpawnItem();
        if (!item) return {};
        AsItem(item).isTook = true;
        std::erase(_free, item);
        ResetPooledObject(*item->GetObject(), _parent);
        AsItem(item).TakeItem();
        item->GetObject()->SetActive(true);
        return item;
    }

    void Return(Ref<T> item) final {
        IPoolItem<T>& returned = AsItem(item);
        if (!IsFree(item)) _free.push_back(item);
        returned.isTook = false;
        returned.ReturnItem();
        if (disableOnReturn) item->GetObject()->SetActive(false);
        if (resetTransform) ResetPooledObject(*item->GetObject(), _parent);
        onReturn.Dispatch(item);
    }

    /// Adopts a copy that was made elsewhere.
    void AddItem(Ref<T> item) {
        if (IsFree(item)) return;
        AsItem(item).pool = this;
        AsItem(item->GetObject()->template Find<T>()).pool = this;
        Return(item);
    }

    /// Adds one free copy.
    Ref<T> SpawnItem() {
        if (!_template) return {};
        const Ref<T> copy = Spawn();
        AddItem(copy);
        return copy;
    }

    bool disableOnReturn = true;
    bool resetTransform = true;
    SpawnCallback onSpawn;
    TheSignal<Ref<T>> onReturn;

protected:
    PoolBase() = default;

    Ref<T> _template;
    int _size = 0;
    Ref<SceneObject> _parent;

private:
    static IPoolItem<T>& AsItem(const Ref<T>& item) { return *item; }

    bool IsFree(const Ref<T>& item) const { return std::find(_free.begin(), _free.end(), item) != _free.end(); }

    Ref<T> FirstFree() const {
        for (const Ref<T>& item : _free) {
            if (item && !AsItem(item).isTook) return item;
        }
        return {};
    }

    Ref<T> Spawn() {
        const Ref<T> copy = _container ? _container->Instantiate(_template, _parent) : Instantiate(_template, _parent);
        if (onSpawn) onSpawn(_totalSpawnedCount, copy);
        ++_totalSpawnedCount;
        return copy;
    }

    std::vector<Ref<T>> _free;
    Ref<Container> _container;
    bool _initialized = false;
    int _totalSpawnedCount = 0;
};

/// A pool that is a field of a component: `{template: ..., size: 5, parent: .}`. Without a parent, its copies stand at
/// the root of the scene.
template <class T>
class MonoPool : public PoolBase<T> {
public:
    void Describe(Fields& fields) {
        constexpr int LargestSize = 1000;
        fields.Required("template", this->_template);
        fields.Optional("size", this->_size).Within(0, LargestSize);
        fields.Optional("parent", this->_parent);
    }

    MonoPool& GetInitializedInstance() {
        this->Initialize();
        return *this;
    }
};

/// A pool that is built in code.
template <class T>
class SimplePool : public PoolBase<T> {
public:
    SimplePool(Ref<T> original, int initialSize, Ref<SceneObject> copiesParent,
               typename PoolBase<T>::SpawnCallback spawnCallback = {}) {
        this->_template = original;
        this->_size = initialSize;
        this->_parent = copiesParent;
        this->onSpawn = std::move(spawnCallback);
    }
};

/// Makes any object poolable.
class SimplePoolItem : public Component, public IPoolItem<SimplePoolItem> {};

}  // namespace Vormex
