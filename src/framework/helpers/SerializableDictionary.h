#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/Framework.h"

namespace Vormex {

/// A map with keys of any field type: `{tempTuples: [{key: 1, value: one}]}`. Of two equal keys the first counts.
template <class T1, class T2>
class SerializableDictionary {
public:
    struct TempTuple {
        void Describe(Fields& fields) {
            fields.Required("key", Key);
            fields.Required("value", Value);
        }

        T1 Key{};
        T2 Value{};
    };

    void Describe(Fields& fields) { fields.Required("tempTuples", _tempTuples); }

    const std::map<T1, T2>& dictionary() const {
        if (!_dictionary) {
            _dictionary.emplace();
            for (const TempTuple& entry : _tempTuples) _dictionary->try_emplace(entry.Key, entry.Value);
        }
        return *_dictionary;
    }

    /// Throws for a key that no entry holds.
    const T2& operator[](const T1& key) const { return dictionary().at(key); }

private:
    std::vector<TempTuple> _tempTuples;
    mutable std::optional<std::map<T1, T2>> _dictionary;
};

}  // namespace Vormex
