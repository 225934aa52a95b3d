#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

class Model;

enum class Primitive { Sphere, Box, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Quad };

/// Copies of a part, each moved on and turned from the one before.
struct PartRepeat {
    void Describe(Fields& fields);
    bool operator==(const PartRepeat&) const = default;

    int count = 1;
    Vec3 offset{0};
    Vec3 turn{0};
    /// How much lighter or darker a copy may be.
    float vary = 0;
};

/// What a part takes from the group it is in, unless it says otherwise.
struct PartFinish {
    PartFinish Within(const PartFinish& group) const;
    bool operator==(const PartFinish&) const = default;

    std::optional<int> slot;
    std::optional<Color> color;
    std::optional<Color> topColor;
    std::optional<bool> glow;
    std::optional<bool> outline;
    std::optional<float> detail;
};

/// A primitive, a group of parts, another model, or several of those at one place. See docs/models.md.
struct ModelPart {
    void Describe(Fields& fields);
    bool operator==(const ModelPart&) const = default;

    std::optional<Primitive> shape;
    std::vector<ModelPart> parts;
    Ref<Model> model;

    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    bool mirrorX = false;
    PartRepeat repeat;
    PartFinish finish;

    Vec3 size{1};
    float round = 0;
    float taper = 1;
    Vec2 bend{0};
    float arc = 360;
    std::vector<Vec2> points;
    int smooth = 0;
    Vec2Int tiles{1, 1};
    float gap = 0;
    float checker = 0;
    float vary = 0;
};

/// Also refuses a part that cannot be meshed, at its own line.
template <>
struct FieldTraits<ModelPart> : CopiedAsIs<ModelPart> {
    static void Load(ModelPart& part, const DataNode& node, const LoadContext& context);
};

/// A shape made of rounded primitives. It is only a description until it is first drawn.
class Model : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    const std::vector<ModelPart>& Parts() const { return _parts; }
    /// One more than the highest slot that a part names.
    std::size_t SlotCount() const;

private:
    std::vector<ModelPart> _parts;
    mutable std::optional<std::size_t> _slotCount;
};

}  // namespace Engine
