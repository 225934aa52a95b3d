#pragma once

#include <array>
#include <vector>

#include "framework/Framework.h"
#include "framework/helpers/ArrayExtensions.h"

/// Tests, copies and orderings of any sequence.
namespace Vormex::IEnumerableExtensions {

template <class Sequence, class Predicate>
bool Has(const Sequence& items, Predicate passes) {
    return std::any_of(std::begin(items), std::end(items), passes);
}

/// `item` becomes the first that passes, or empty.
template <class Sequence, class Predicate>
bool Has(const Sequence& items, Predicate passes, ArrayExtensions::ItemOf<Sequence>& item) {
    const int index = ArrayExtensions::IndexOf(items, passes);
    item = ArrayExtensions::ItemOrEmpty(items, index);
    return index >= 0;
}

/// For a map of pointers whose targets have a Clone.
template <class Map>
Map CloneDictionary(const Map& map) {
    Map clone(map.key_comp());
    for (const auto& [key, value] : map) clone.emplace(key, value->Clone());
    return clone;
}

/// Shares whatever the values point to.
template <class Map>
Map Copy(const Map& map) {
    return map;
}

inline void ChangeActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

template <class T>
std::array<T, 1> ToEnumerable(T item) {
    return {std::move(item)};
}

/// Nearest first; equal distances keep their order.
template <class T, class Order = std::less<>>
std::vector<Ref<T>> OrderByDistance(std::vector<Ref<T>> components, const Vec3& point, Order order = {}) {
    const auto distance = [&](const Ref<T>& component) {
        return SqrLength(point - component->GetObject()->Position());
    };
    std::ranges::stable_sort(components, order, distance);
    return components;
}

template <class T>
std::vector<Ref<T>> OrderByDistanceDescending(std::vector<Ref<T>> components, const Vec3& point) {
    return OrderByDistance(std::move(components), point, std::greater());
}

}  // namespace Vormex::IEnumerableExtensions
