#pragma once

#include <cstdint>

namespace Engine {

struct DataNode;

inline constexpr int MaxLayers = 32;

/// One physics layer; in data, a name from Settings/Physics. The first is the default.
struct Layer {
    int index = 0;
};
void ReadValue(const DataNode& node, Layer& layer);

/// A set of physics layers; in data, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    void Add(Layer layer) { bits |= 1u << layer.index; }
};
void ReadValue(const DataNode& node, LayerMask& mask);

}  // namespace Engine
