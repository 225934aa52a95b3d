#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Container;

/// A copy of the tree that is in no scene yet; references that led into the tree lead into the copy.
std::unique_ptr<SceneObject> CopyTree(SceneObject& original);

namespace Detail {

SceneObject& InstantiateObject(SceneObject& original, Ref<SceneObject> parent, Container* container);
Component& InstantiateComponent(Component& original, Ref<SceneObject> parent, Container* container);

template <class T>
Ref<T> InstantiateAs(T* original, Ref<SceneObject> parent, Container* container) {
    if (!original) ThrowEmptyRef(TypeName<T>);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &InstantiateObject(*original, parent, container);
    } else {
        return static_cast<T*>(&InstantiateComponent(*original, parent, container));
    }
}

}  // namespace Detail

/// Copies a template or a live object, with its local pose, under the parent or into the scene's root. Given a
/// component, copies its whole object and returns the component's copy. Only described fields are copied, and nothing
/// is injected: for that, use the container's Instantiate.
template <class Original>
Ref<TargetOf<Original>> Instantiate(const Original& original, Ref<SceneObject> parent = {}) {
    return Detail::InstantiateAs(PointerOf(original), parent, nullptr);
}

}  // namespace Engine
