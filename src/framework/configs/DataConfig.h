#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Assets.h"
#include "framework/Framework.h"
#include "framework/helpers/ArrayExtensions.h"

namespace Vormex {

/// The base of the configs that describe one kind of thing in the game: a weapon, a room, an enemy.
class DataConfig : public Asset {};

/// Of two configs that share a key which play finds them by, or saves under, the one at fault: the one whose key is
/// not its own name when the other's is (`id: cellar` written into the level "hall"), else the later.
template <class T, class Key>
const T& AtFault(const T& earlier, const T& later, Key T::*key) {
    const auto isOwnName = [key](const T& config) {
        if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
            return !config.Name().empty() && config.Name() == std::string_view(config.*key);
        } else {
            return false;
        }
    };
    return isOwnName(later) && !isOwnName(earlier) ? earlier : later;
}

/// Refuses the one at fault where it gives the key, naming the other.
template <class T, class Key>
[[noreturn]] void RefuseSharedKey(const T& atFault, const T& other, Key T::*key, std::string_view what,
                                  std::string_view keyName) {
    atFault.OriginOf(keyName).Fail(fmt::format("two {} have the {} \"{}\": this one and {}", what, keyName,
                                               atFault.*key,
                                               other.Path().empty() ? "one written in place" : other.Path()));
}

/// Refuses the config when another of its class, anywhere in the data, shares its key and this one is at fault: for a
/// key that play tells configs apart by wherever they come from, such as the id that enemies are pooled by. Each
/// config checks itself, so the one at fault is refused whichever is checked first.
template <class T, class Key>
void CheckUniqueAmongAll(const T& config, Key T::*key, std::string_view what, std::string_view keyName) {
    bool isLater = false;
    for (const T* other : Run::Get<Assets>().Checked<T>()) {
        if (other == &config) {
            isLater = true;
            continue;
        }
        if ((*other).*key != config.*key) continue;
        if (&AtFault(isLater ? config : *other, isLater ? *other : config, key) == &config) {
            RefuseSharedKey(config, *other, key, what, keyName);
        }
    }
}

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

    /// Whether one config may stand in the list more than once.
    enum class Repeats { Refused, Allowed };

    /// Refuses two items that share a key, for a key that play finds an item by, or saves under:
    /// `CheckUnique(&LevelConfig::id, "levels", "id")`. One config listed twice is refused at its second place in the
    /// list, unless repeats are allowed; two that share the key, at the one at fault.
    template <class Key>
    void CheckUnique(Key T::*key, std::string_view what, std::string_view keyName,
                     Repeats repeats = Repeats::Refused) const {
        std::map<Key, std::size_t> seen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            const auto [first, isNew] = seen.emplace((*items[i]).*key, i);
            if (isNew) continue;
            const T& earlier = *items[first->second];
            if (&earlier == items[i].Get() && repeats == Repeats::Allowed) continue;
            if (&earlier == items[i].Get()) {
                OriginOf("items", i)
                    .Fail(fmt::format("{} stands twice in the list of {}, first at line {}", earlier.Path(), what,
                                      OriginOf("items", first->second).line));
            }
            const T& atFault = AtFault(earlier, *items[i], key);
            RefuseSharedKey(atFault, &atFault == &earlier ? *items[i] : earlier, key, what, keyName);
        }
    }

protected:
    void OnLoaded() override { ValidateInternal(); }
    virtual void ValidateInternal() {}
};

}  // namespace Vormex
