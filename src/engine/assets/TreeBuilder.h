#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ObjectData.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes a template out of its data in two steps, so that fields may refer to any of its objects, and other data may
/// refer back to the template while it loads.
class TreeBuilder {
public:
    struct BuiltComponent {
        Component* component;
        const DataNode* data;
    };

    std::unique_ptr<SceneObject> BuildShape(const ObjectData& data);
    void LoadFields(bool enforceLimits) const;

    const std::vector<BuiltComponent>& Components() const { return _components; }

private:
    void Fill(SceneObject& object, const ObjectData& data);

    std::vector<BuiltComponent> _components;
};

}  // namespace Engine
