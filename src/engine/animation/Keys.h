#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Values at rising places, written as a map such as `{0: white, 0.5: gold}`; a value alone stands at 0.
template <class T>
struct Keys {
    struct Key {
        float at = 0;
        T value{};
    };

    /// Two neighbouring keys and the share of the second.
    struct Span {
        const T& first;
        const T& second;
        float share;
    };

    /// Beyond the ends, both are the nearest key. There must be one.
    Span Around(float place) const {
        const auto next = std::ranges::find_if(list, [place](const Key& key) { return key.at > place; });
        if (next == list.begin()) return {next->value, next->value, 0};
        const Key& last = *std::prev(next);
        if (next == list.end()) return {last.value, last.value, 0};
        return {last.value, next->value, InverseLerp(last.at, next->at, place)};
    }

    /// Straight between the keys.
    T Evaluate(float place) const {
        const Span span = Around(place);
        return LerpUnclamped(span.first, span.second, span.share);
    }

    std::vector<Key> list;
};

template <class T>
struct FieldTraits<Keys<T>> : CopiedAsIs<Keys<T>> {
    static void Load(Keys<T>& keys, const DataNode& node, const LoadContext& context) {
        keys.list.clear();
        if (!node.IsMap()) return FieldTraits<T>::Load(keys.list.emplace_back().value, node, context);
        if (node.items.empty()) node.Fail("\"" + node.key + "\" needs at least one key");
        for (const DataNode& entry : node.items) {
            const DataNode place{.kind = DataNode::Kind::Scalar, .text = entry.key, .origin = entry.origin};
            FieldTraits<T>::Load(keys.list.emplace_back(place.AsFloat()).value, entry, context);
        }
        std::ranges::stable_sort(keys.list, {}, &Keys<T>::Key::at);
    }
};

}  // namespace Engine
