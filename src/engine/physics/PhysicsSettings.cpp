/*
 * Loads the layer names and works out which layers meet. A layer's index is its place in the list,
 * and OnLoaded turns the named pairs into one mask per layer.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Assets.h"

namespace Engine {

REGISTER_TYPE(PhysicsSettings);

const PhysicsSettings& PhysicsSettings::Get() {
    return *Run::Get<Assets>().Load<PhysicsSettings>("Settings/Physics");
}

void PhysicsSettings::Describe(Fields& fields) {
    fields.Required("layers", _layers).Within(1, MaxLayers);
    fields.Required("meets", _meets);
    fields.Optional("swept", swept);
    fields.Optional("gravity", gravity);
}

void PhysicsSettings::Check(const Checker& check) {
    for (const auto& [name, others] : _meets) {
        check.That(FindLayer(name).has_value(), fmt::format("unknown layer \"{}\" under \"meets\"", name));
    }
}

std::optional<Layer> PhysicsSettings::FindLayer(const std::string& name) const {
    const auto index = static_cast<int>(std::ranges::find(_layers, name) - _layers.begin());
    // The second test keeps an index within _matrix and the 32 bits of a LayerMask.
    if (index == std::ssize(_layers) || index >= MaxLayers) return std::nullopt;
    return Layer{index};
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : _meets) {
        const std::optional<Layer> layer = FindLayer(name);
        if (!layer) continue;
        for (const Layer other : others) {
            _matrix[layer->index].Add(other);
            // Entered both ways, so naming a pair under one of its layers is enough, and naming it
            // under both changes nothing.
            _matrix[other.index].Add(*layer);
        }
    }
}

}  // namespace Engine
