#pragma once

#include <vector>

#include "framework/Framework.h"

namespace Vormex {

/// The scene's objects of one kind, in the order they were added, with a signal for every change.
template <class T>
class ItemsStorage : public Service {
public:
    /// The live list: copy it to walk it while items are added. An item that was destroyed reads as empty.
    const std::vector<Ref<T>>& items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(Ref<T> item) const { return item && std::find(_items.begin(), _items.end(), item) != _items.end(); }

    void Add(Ref<T> item) {
        if (!item) return;
        _items.push_back(item);
        onItemAdded.Dispatch(item);
    }

    void AddRange(std::vector<Ref<T>> added) {
        for (const Ref<T>& item : added) Add(item);
    }

    /// Removes the item's first entry; false when it has none.
    bool Remove(Ref<T> item) {
        if (!Contains(item)) return false;
        _items.erase(std::find(_items.begin(), _items.end(), item));
        onItemRemoved.Dispatch(item);
        return true;
    }

    void Clear() {
        _items.clear();
        onCleared.Dispatch();
    }

    TheSignal<Ref<T>> onItemAdded;
    TheSignal<Ref<T>> onItemRemoved;
    TheSignal<> onCleared;

private:
    std::vector<Ref<T>> _items;
};

}  // namespace Vormex
