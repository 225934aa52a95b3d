#include "engine/assets/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {
namespace {

template <class T>
T Property(const ObjectData& data, const std::string& key, T value) {
    if (const auto found = data.properties.find(key); found != data.properties.end()) ReadValue(found->second, value);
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
    object._active = object._activeSelf && (!object._parent || object._parent->_active);
    object.SetLocalPosition(Property(data, "position", Vec3(0)));
    object.SetLocalRotation(Euler(Property(data, "rotation", Vec3(0))));
    object.SetLocalScale(Property(data, "scale", Vec3(1)));

    for (const DataNode& fields : data.components) {
        const RegisteredType* type = TypeRegistry::Named(fields.key);
        if (!type || !type->isComponent) fields.Fail(fmt::format("unknown component \"{}\"", fields.key));
        Component& component = object.Attach(type->CreateComponent());
        if (const DataNode* enabled = fields.Find("enabled")) component._enabled = enabled->AsBool();
        _components.push_back({&component, &fields});
    }
    for (const DataNode& bind : data.binds) {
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
