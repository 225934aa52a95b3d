/*
 * Reads layers from data by looking up their names in PhysicsSettings.
 */
#include "engine/physics/Layers.h"

#include "engine/physics/PhysicsSettings.h"

namespace Engine {

void ReadValue(const DataNode& node, Layer& layer) {
    const std::optional<Layer> found = PhysicsSettings::Get().FindLayer(node.AsText());
    if (!found) node.Fail(fmt::format("unknown layer \"{}\"", node.AsText()));
    layer = *found;
}

void ReadValue(const DataNode& node, LayerMask& mask) {
    // The list replaces what the mask held; a name given twice sets the same bit again.
    mask = {};
    for (const DataNode& name : node.AsList()) {
        Layer layer;
        ReadValue(name, layer);
        mask.Add(layer);
    }
}

}  // namespace Engine
