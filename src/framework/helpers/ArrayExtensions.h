#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

/// Picks, searches and edits over lists. Where there is no item to give, the result is the type's empty value.
namespace Vormex::ArrayExtensions {

template <class Sequence>
using ItemOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

/// The filter that every item passes.
struct AnyItem {
    bool operator()(const auto&) const { return true; }
};

template <class Sequence>
int Count(const Sequence& items) {
    return static_cast<int>(std::distance(std::begin(items), std::end(items)));
}

template <class Sequence>
bool IsNullOrEmpty(const Sequence& items) {
    return std::begin(items) == std::end(items);
}

template <class Sequence>
bool IsNullOrEmpty(Sequence* items) {
    return !items || IsNullOrEmpty(*items);
}

/// Throws unless `count` items from `index` on lie inside a list of that size.
inline void RequireRange(int size, int index, int count) {
    if (index < 0 || count < 0 || count > size - index) throw std::out_of_range("The position is outside the list.");
}

// Searching

/// The position of the first item that passes; -1 when none does.
template <class Sequence, std::predicate<const ItemOf<Sequence>&> Predicate>
int IndexOf(const Sequence& items, Predicate passes) {
    const auto found = std::find_if(std::begin(items), std::end(items), passes);
    return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

template <class Sequence>
int IndexOf(const Sequence& items, const ItemOf<Sequence>& item) {
    return IndexOf(items, [&](const ItemOf<Sequence>& other) { return other == item; });
}

template <class Sequence>
bool Contains(const Sequence& items, const ItemOf<Sequence>& item) {
    return IndexOf(items, item) >= 0;
}

template <class Sequence>
ItemOf<Sequence> ItemOrEmpty(const Sequence& items, int index) {
    return index >= 0 && index < Count(items) ? *std::next(std::begin(items), index) : ItemOf<Sequence>();
}

template <class Sequence>
ItemOf<Sequence> Prev(const Sequence& items, const ItemOf<Sequence>& current) {
    return ItemOrEmpty(items, IndexOf(items, current) - 1);
}

template <class Sequence>
ItemOf<Sequence> Next(const Sequence& items, const ItemOf<Sequence>& current) {
    const int index = IndexOf(items, current);
    return ItemOrEmpty(items, index < 0 ? index : index + 1);
}

/// The item at half the count, halves to even: of three items that is the last.
template <class T>
T Middle(const std::vector<T>& list) {
    return ItemOrEmpty(list, static_cast<int>(std::nearbyint(Count(list) * 0.5)));
}

/// The position of the first valid item with the lowest score, counted from 1; 0 when there is none.
template <class Sequence, class Score, class Filter = AnyItem>
int MinItemIndex(const Sequence& items, Score scoreOf, Filter isValid = {}) {
    float best = std::numeric_limits<float>::max();
    int position = 0;
    int chosen = 0;
    for (const auto& item : items) {
        ++position;
        if (!isValid(item)) continue;
        if (const auto score = static_cast<float>(scoreOf(item)); score < best) {
            best = score;
            chosen = position;
        }
    }
    return chosen;
}

template <class Sequence, class Score, class Filter = AnyItem>
int MaxItemIndex(const Sequence& items, Score scoreOf, Filter isValid = {}) {
    const auto negated = [&](const auto& item) { return -static_cast<float>(scoreOf(item)); };
    return MinItemIndex(items, negated, isValid);
}

template <class Sequence, class Score, class Filter = AnyItem>
ItemOf<Sequence> MinItem(const Sequence& items, Score scoreOf, Filter isValid = {}) {
    return ItemOrEmpty(items, MinItemIndex(items, scoreOf, isValid) - 1);
}

template <class Sequence, class Score, class Filter = AnyItem>
ItemOf<Sequence> MaxItem(const Sequence& items, Score scoreOf, Filter isValid = {}) {
    return ItemOrEmpty(items, MaxItemIndex(items, scoreOf, isValid) - 1);
}

/// The action takes an item, or an item and its position. Going forward it also meets the items that it appends.
template <class List, class Action>
void ForEach(List& list, Action action, bool reverse = false) {
    const int step = reverse ? -1 : 1;
    for (int i = reverse ? Count(list) - 1 : 0; i >= 0 && i < Count(list); i += step) {
        if constexpr (std::is_invocable_v<Action, decltype(*std::begin(list)), int>) {
            action(std::begin(list)[i], i);
        } else {
            action(std::begin(list)[i]);
        }
    }
}

// Editing

template <class List>
void Swap(List& list, int left, int right) {
    std::swap(list.at(static_cast<std::size_t>(left)), list.at(static_cast<std::size_t>(right)));
}

template <class T>
std::vector<T> ExtractRange(std::vector<T>& list, int index, int count) {
    RequireRange(Count(list), index, count);
    const auto first = list.begin() + index;
    std::vector<T> extracted(first, first + count);
    list.erase(first, first + count);
    return extracted;
}

template <class T>
std::vector<T> ExtractRangeFromBack(std::vector<T>& list, int count) {
    return ExtractRange(list, Count(list) - count, count);
}

template <class T>
T PopFirst(std::vector<T>& list) {
    return ExtractRange(list, 0, 1).front();
}

template <class T>
T PopLast(std::vector<T>& list) {
    return ExtractRangeFromBack(list, 1).front();
}

/// Removes the first equal item; false when there is none.
template <class T>
bool Remove(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const int index = IndexOf(list, item);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

template <class T, class Predicate>
void RemoveBy(std::vector<T>& list, Predicate condition) {
    std::erase_if(list, condition);
}

template <class T, class Sequence>
void Add(std::vector<T>& list, Sequence source) {
    list.insert(list.end(), std::begin(source), std::end(source));
}

/// Grows the list with empty values as far as the position needs.
template <class T>
void Set(std::vector<T>& list, int index, std::type_identity_t<T> value) {
    if (index >= Count(list)) list.resize(static_cast<std::size_t>(index) + 1);
    list.at(static_cast<std::size_t>(index)) = std::move(value);
}

template <class T>
std::vector<T> ReverseNew(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

template <class Sequence, class T>
std::vector<T>& ToList(const Sequence& source, std::vector<T>& target) {
    return target = std::vector<T>(std::begin(source), std::end(source));
}

// Drawing from the run's random source

template <class Sequence>
int RandomIndex(const Sequence& items) {
    return IsNullOrEmpty(items) ? 0 : Engine::Random::Range(0, Count(items));
}

/// A list of one item gives it without a draw.
template <class T>
T Random(const std::vector<T>& list) {
    return ItemOrEmpty(list, list.size() > 1 ? RandomIndex(list) : 0);
}

template <class T, class Filter>
T Random(const std::vector<T>& list, Filter passes) {
    std::vector<T> passing;
    std::copy_if(list.begin(), list.end(), std::back_inserter(passing), passes);
    return Random(passing);
}

template <class T, std::size_t Size>
T Random(const std::array<T, Size>& array) {
    return ItemOrEmpty(array, RandomIndex(array));
}

template <class List>
void Shuffle(List& list) {
    for (int n = Count(list); n > 1; --n) Swap(list, Engine::Random::Range(0, n), n - 1);
}

/// Tops `cache` up to `amount` different items, or as many as there are. Asking for all of them replaces the cache by
/// the shuffled list, and an empty list gives nothing.
template <class T>
std::vector<T> RandomUniqueItems(const std::vector<T>& list, int amount, std::vector<T> cache = {}) {
    if (list.empty()) return {};
    if (Count(list) < amount) throw std::invalid_argument("Items in list less then requested amount of items.");
    if (Count(list) == amount) {
        Shuffle(ToList(list, cache));
        return cache;
    }
    const auto isNew = [&](const T& item) { return !Contains(cache, item); };
    while (Count(cache) < amount && IndexOf(list, isNew) >= 0) {
        if (const T item = Random(list); isNew(item)) cache.push_back(item);
    }
    return cache;
}

}  // namespace Vormex::ArrayExtensions
