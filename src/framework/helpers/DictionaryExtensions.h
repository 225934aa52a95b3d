#pragma once

#include <map>
#include <utility>

/// Shorthands over any kind of map.
namespace Vormex::DictionaryExtensions {

/// A missing key gets an empty list first.
template <class Map>
auto& GetList(Map& map, const typename Map::key_type& key) {
    return map[key];
}

template <class Map, class Value>
void AddToList(Map& map, const typename Map::key_type& key, Value value) {
    GetList(map, key).push_back(std::move(value));
}

template <class Map>
void Set(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

template <class Map>
void RemoveAllByValue(Map& map, typename Map::mapped_type value) {
    erase_if(map, [&](const auto& pair) { return pair.second == value; });
}

/// Whether both the key and the value are their types' empty values.
template <class Key, class Value>
bool IsNull(const std::pair<Key, Value>& pair) {
    return pair == std::pair<Key, Value>();
}

}  // namespace Vormex::DictionaryExtensions
