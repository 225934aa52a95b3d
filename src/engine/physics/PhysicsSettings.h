#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Layers.h"

namespace Engine {

/// The physics layers and which of them meet, kept in Settings/Physics.
class PhysicsSettings : public Asset {
public:
    static const PhysicsSettings& Get();

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    std::optional<Layer> FindLayer(const std::string& name) const;
    LayerMask LayersThatMeet(Layer layer) const { return _matrix[layer.index]; }

    /// Triggers of these layers report everything along their way, however fast they move.
    LayerMask swept;
    Vec3 gravity{0, -9.81f, 0};

protected:
    void OnLoaded() override;

private:
    std::vector<std::string> _layers;
    std::map<std::string, std::vector<Layer>> _meets;
    std::array<LayerMask, MaxLayers> _matrix;
};

}  // namespace Engine
