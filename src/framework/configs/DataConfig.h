#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <vector>

#include "framework/Framework.h"
#include "framework/helpers/ArrayExtensions.h"

namespace Vormex {

/// The base of the configs that describe one kind of thing in the game: a weapon, a room, an enemy.
class DataConfig : public Asset {};

/// A config that is an ordered list of configs. A position outside the list throws.
template <class T>
class GroupDataConfig : public DataConfig {
public:
    static constexpr bool IsReadOnly = false;

    void Describe(Fields& fields) override { fields.Required("items", items); }

    int Count() const { return static_cast<int>(items.size()); }
    const Ref<T>& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }
    Ref<T>& operator[](int index) { return items.at(static_cast<std::size_t>(index)); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    /// -1 when it is not in the group.
    int IndexOf(Ref<T> item) const { return ArrayExtensions::IndexOf(items, item); }
    bool Contains(Ref<T> item) const { return IndexOf(item) >= 0; }

    void Add(Ref<T> item) { items.push_back(item); }
    void Insert(int index, Ref<T> item) {
        ArrayExtensions::RequireRange(Count(), index, 0);
        items.insert(items.begin() + index, item);
    }
    bool Remove(Ref<T> item) { return ArrayExtensions::Remove(items, item); }
    void RemoveAt(int index) { ArrayExtensions::ExtractRange(items, index, 1); }
    void Clear() { items.clear(); }
    void CopyTo(std::span<Ref<T>> target, int index) const {
        ArrayExtensions::RequireRange(static_cast<int>(target.size()), index, Count());
        std::copy(items.begin(), items.end(), target.begin() + index);
    }

    std::vector<Ref<T>> items;

    /// Refuses two items that share a key, at the data of the later one: `CheckUnique(&LevelConfig::id, "levels",
    /// "id")`. For a key that play finds an item by, or saves under.
    template <class Key>
    void CheckUnique(Key T::*key, std::string_view what, std::string_view keyName) const {
        std::map<Key, const T*> seen;
        for (const Ref<T>& item : items) {
            if (!item) continue;
            const auto [first, isNew] = seen.emplace((*item).*key, item.Get());
            const std::string earlier = first->second->Path().empty() ? "one written in place" : first->second->Path();
            Checker(item->Origin())
                .That(isNew,
                      fmt::format("two {} have the {} \"{}\": this one and {}", what, keyName, (*item).*key, earlier));
        }
    }

protected:
    void OnLoaded() override { ValidateInternal(); }
    virtual void ValidateInternal() {}
};

}  // namespace Vormex
