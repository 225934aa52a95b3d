/*
 * Builds a tree of SceneObjects from ObjectData, then loads the fields of its components.
 * BuildShape creates each object before its children and notes every component beside the data
 * node it came from. LoadFields walks those notes afterwards, when any component a field may refer
 * to already exists. The notes are plain pointers into the built tree and into the ObjectData, so
 * both must still be alive when LoadFields runs.
 */
#include "engine/assets/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {
namespace {

// What an object's place may hold. Physics and the walking grid keep millimetres far past the largest level, and
// any pose or size that one means is written well inside these; a place beyond them cannot be reached in play.
constexpr float FarthestPlace = 1000;
constexpr float LargestTurn = 3600;
constexpr float LargestScale = 100;

template <class T>
T Property(const ObjectData& data, const std::string& key, T value) {
    if (const auto found = data.properties.find(key); found != data.properties.end()) ReadValue(found->second, value);
    return value;
}

/// A position, rotation or scale, each of whose numbers keeps within plus or minus the most.
Vec3 Placement(const ObjectData& data, const std::string& key, Vec3 value, float most) {
    value = Property(data, key, value);
    // The defaults that Fill passes, 0 and 1, lie within their limits. Only a number read from the
    // data can break one, so found points at a real entry whenever it is used.
    const auto found = data.properties.find(key);
    for (int i = 0; i < Vec3::length(); ++i) {
        const std::optional<std::string> broken = BrokenLimit(value[i], -most, most);
        if (!broken) continue;
        const DataNode& node = found->second;
        // Blames the single number where it can: a position of [0, 2000, 0] fails at the second
        // item, as "position[1]".
        const DataNode& at = node.IsList() ? node.items[static_cast<std::size_t>(i)] : node;
        const std::string name = node.IsList() ? fmt::format("{}[{}]", key, i) : key;
        at.Fail(fmt::format("\"{}\" of {} must be {}", name, data.name, *broken));
    }
    return value;
}

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::BuildShape(const ObjectData& data) {
    auto root = std::make_unique<SceneObject>(data.name);
    Fill(*root, data);
    return root;
}

void TreeBuilder::Fill(SceneObject& object, const ObjectData& data) {
    object._stage = SceneObject::Stage::Template;
    object._activeSelf = Property(data, "active", true);
    // Fill sets the parent's flag before it reaches the children, so one inactive object makes
    // everything below it inactive.
    object._active = object._activeSelf && (!object._parent || object._parent->_active);
    object.SetLocalPosition(Placement(data, "position", Vec3(0), FarthestPlace));
    object.SetLocalRotation(Euler(Placement(data, "rotation", Vec3(0), LargestTurn)));
    object.SetLocalScale(Placement(data, "scale", Vec3(1), LargestScale));

    for (const DataNode& fields : data.components) {
        const RegisteredType* type = TypeRegistry::Named(fields.key);
        if (!type || !type->isComponent) fields.Fail(fmt::format("unknown component \"{}\"", fields.key));
        Component& component = object.Attach(type->CreateComponent());
        // Read here and not by Describe, which is why LoadFields passes this key to Load by name.
        if (const DataNode* enabled = fields.Find("enabled")) component._enabled = enabled->AsBool();
        _components.push_back({&component, &fields});
    }
    for (const DataNode& bind : data.binds) {
        // The loop above attached one component for each data node in order, so an index in the
        // data is also the index in the object. Where a type occurs twice, the first is bound.
        const auto found = std::ranges::find(data.components, bind.AsText(), &DataNode::key);
        if (found == data.components.end()) bind.Fail(fmt::format("{} has no {} to bind", data.name, bind.text));
        object._components[static_cast<std::size_t>(found - data.components.begin())]->_bound = true;
    }
    for (const ObjectData& child : data.children) {
        Fill(object.AttachChild(std::make_unique<SceneObject>(child.name)), child);
    }
}

void TreeBuilder::LoadFields(bool enforceLimits) const {
    for (const auto& [component, data] : _components) {
        Fields fields;
        component->Describe(fields);
        fields.Load(*data, data->key, {component->GetObject(), enforceLimits}, {"enabled"});
    }
}

}  // namespace Engine
