/*
 * Loads a model's tree of parts and refuses one that is too deep, too large or impossible to
 * build. Each part is checked by itself once its fields are loaded. Model::Check then looks at the
 * whole tree, included models and all, because repeats multiply across it. Both walks over the
 * tree are recursive, and only NestsWithoutEnd has a depth limit, so it has to run before
 * CensusOf.
 */
#include "engine/render/Model.h"

namespace Engine {
namespace {

constexpr int MostSlots = 16;
constexpr int MostCopies = 200;
constexpr int MostPoints = 64;
constexpr int MostSmoothing = 3;
constexpr int DeepestNesting = 24;
constexpr double MostPieces = 10'000;
constexpr float LeastDetail = 0.1f;
constexpr float MostDetail = 4;

/// What a list of parts comes to, with every repeat and inclusion.
struct Census {
    // A double, because nested repeats multiply and could pass what an int holds.
    double pieces = 0;
    int highestSlot = 0;
};

// Finds a loop by depth alone: a parts list or an included model goes one level down, and passing
// DeepestNesting counts as endless. A finite tree that goes that deep is refused as well.
bool NestsWithoutEnd(const std::vector<ModelPart>& parts, int depth = 0) {
    return depth > DeepestNesting || std::ranges::any_of(parts, [depth](const ModelPart& part) {
               return NestsWithoutEnd(part.parts, depth + 1) ||
                      (part.model && NestsWithoutEnd(part.model->Parts(), depth + 1));
           });
}

Census CensusOf(const std::vector<ModelPart>& parts) {
    Census all;
    for (const ModelPart& part : parts) {
        const Census own = CensusOf(part.parts);
        const Census included = part.model ? CensusOf(part.model->Parts()) : Census();
        const double pieces = own.pieces + included.pieces + (part.shape ? part.tiles.x * part.tiles.y : 0);
        // Repeats and mirroring multiply all that is below. A mirrored group repeated 5 times
        // round a quad of 2 by 3 tiles comes to 6 * 5 * 2 = 60 pieces.
        all.pieces += pieces * part.repeat.count * (part.mirrorX ? 2 : 1);
        all.highestSlot =
            std::max({all.highestSlot, own.highestSlot, included.highestSlot, part.finish.slot.value_or(0)});
    }
    return all;
}

void CheckPart(const ModelPart& part, const Checker& check) {
    const auto within = [](auto value, auto min, auto max) { return value >= min && value <= max; };
    check.That(part.shape || part.model || !part.parts.empty(), "a part needs a shape, parts or a model");
    check.That(part.size.x > 0 && part.size.z > 0 && (part.size.y > 0 || part.shape == Primitive::Quad),
               "a part's size must be above 0");
    check.That(part.scale.x * part.scale.y * part.scale.z != 0, "a part's scale must not be 0");
    check.That(part.shape != Primitive::Lathe || part.points.size() >= 2, "a Lathe needs two points or more");
    check.That(part.shape != Primitive::Extrude || part.points.size() >= 3, "an Extrude needs three points or more");
    // The limit holds for each direction; 200 by 200 tiles pass here but exceed MostPieces in
    // Model::Check.
    check.That(within(part.tiles.x, 1, MostCopies) && within(part.tiles.y, 1, MostCopies),
               fmt::format("tiles must be from 1 to {}", MostCopies));
    check.That(within(part.finish.slot.value_or(0), 0, MostSlots - 1),
               fmt::format("a slot must be from 0 to {}", MostSlots - 1));
    check.That(within(part.finish.detail.value_or(1), LeastDetail, MostDetail),
               fmt::format("detail must be from {} to {}", LeastDetail, MostDetail));
}

}  // namespace

REGISTER_TYPE(Model);

void PartRepeat::Describe(Fields& fields) {
    fields.Optional("count", count).Within(1, MostCopies);
    fields.Optional("offset", offset);
    fields.Optional("turn", turn);
    fields.Optional("vary", vary).Within(0, 1);
}

// Presence decides, so a part's own glow of false beats its group's true. A part with its own
// color also keeps its own topColor, even an unset one, so the group's topColor never ends up on a
// color it wasn't paired with.
PartFinish PartFinish::Within(const PartFinish& group) const {
    const auto either = [](const auto& own, const auto& given) { return own ? own : given; };
    return {
        either(slot, group.slot), either(color, group.color),     color ? topColor : either(topColor, group.topColor),
        either(glow, group.glow), either(outline, group.outline), either(detail, group.detail)};
}

void ModelPart::Describe(Fields& fields) {
    fields.Optional("shape", shape);
    fields.Optional("parts", parts);
    fields.Optional("model", model);

    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("mirrorX", mirrorX);
    fields.Optional("repeat", repeat);

    fields.Optional("slot", finish.slot);
    fields.Optional("color", finish.color);
    fields.Optional("topColor", finish.topColor);
    fields.Optional("glow", finish.glow);
    fields.Optional("outline", finish.outline);
    fields.Optional("detail", finish.detail);

    fields.Optional("size", size);
    fields.Optional("round", round).AtLeast(0);
    fields.Optional("taper", taper).AtLeast(0);
    fields.Optional("bend", bend);
    fields.Optional("arc", arc).Within(1, 360);
    fields.Optional("points", points).Within(0, MostPoints);
    fields.Optional("smooth", smooth).Within(0, MostSmoothing);
    fields.Optional("tiles", tiles);
    fields.Optional("gap", gap).AtLeast(0);
    fields.Optional("checker", checker).Within(0, 1);
    fields.Optional("vary", vary).Within(0, 1);
}

// CheckPart runs after the fields are filled, since some of its rules compare several of them,
// such as points with shape. It sees whether a model is named but doesn't look inside it.
void FieldTraits<ModelPart>::Load(ModelPart& part, const DataNode& node, const LoadContext& context) {
    Fields fields;
    part.Describe(fields);
    fields.Load(node, TypeName<ModelPart>, context);
    CheckPart(part, Checker(node.origin));
}

void Model::Describe(Fields& fields) {
    fields.Required("parts", _parts).NotEmpty();
}

void Model::Check(const Checker& check) {
    check.That(!NestsWithoutEnd(_parts), "this model holds itself");
    check.That(CensusOf(_parts).pieces <= MostPieces, fmt::format("a model may have at most {} pieces", MostPieces));
}

// Worked out on the first call and then kept. An unset slot counts as 0, so a model without slots
// gives 1 and one whose highest is 3 gives 4. A model that holds itself gives 1, as CensusOf would
// never return.
std::size_t Model::SlotCount() const {
    // A renderer's check may ask before this model's own has run.
    if (!_slotCount) _slotCount = NestsWithoutEnd(_parts) ? 1 : CensusOf(_parts).highestSlot + 1;
    return *_slotCount;
}

}  // namespace Engine
