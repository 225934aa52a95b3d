/*
 * Copies a tree of scene objects, then places the copy in the world and wakes it. TreeCopier fills
 * a map from each original to its copy while it builds the shape, and hands that map to the field
 * copying, which runs once the shape is complete. Injection, if there is a container, happens
 * inside the wake call.
 */
#include "engine/scene/Instantiate.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Run.h"
#include "engine/inject/Container.h"
#include "engine/scene/World.h"

namespace Engine {

/// Copies a tree in two passes: first every object and component, then the fields, which may refer to any of them.
class TreeCopier {
public:
    std::unique_ptr<SceneObject> Copy(SceneObject& original) {
        auto root = std::make_unique<SceneObject>(original.name);
        CopyShape(original, *root);
        Fields from;
        Fields to;
        for (const auto& [source, copy] : _components) {
            // The two field lists are reused for each component, so the entries of the previous
            // one have to go first.
            from.Clear();
            to.Clear();
            source->Describe(from);
            copy->Describe(to);
            from.CopyInto(to, _copies);
        }
        return root;
    }

    // Call it after Copy, and only with a component from the copied tree, since the lookup's
    // result is used unchecked.
    Component& CopyOf(const Component& original) const { return static_cast<Component&>(*_copies.Find(&original)); }

private:
    void CopyShape(SceneObject& original, SceneObject& copy) {
        _copies.Add(original, copy);
        copy._local = original._local;
        copy._activeSelf = original._activeSelf;
        // The parent's flag is already settled, because a child is attached before its own shape
        // is copied. The root has no parent yet, so only its own switch counts. No hook runs here.
        copy._active = copy._activeSelf && (!copy._parent || copy._parent->_active);
        for (const auto& source : original._components) {
            // Made from the run-time type, so a derived component is copied as what it is. Its
            // described fields keep their defaults until the second pass.
            Component& component = copy.Attach(TypeRegistry::Of(*source).CreateComponent());
            component._enabled = source->_enabled;
            component._bound = source->_bound;
            _copies.Add(*source, component);
            _components.emplace_back(source.get(), &component);
        }
        for (const auto& child : original._children) {
            CopyShape(*child, copy.AttachChild(std::make_unique<SceneObject>(child->name)));
        }
    }

    CopyMap _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

namespace {

SceneObject& PlaceAndWake(std::unique_ptr<SceneObject> copy, Ref<SceneObject> parent, Container* container) {
    World& world = Run::Get<World>();
    SceneObject& placed = world.Place(std::move(copy), parent.Get());
    world.Wake(placed, [&] {
        if (container) container->InjectTree(placed);
    });
    return placed;
}

}  // namespace

std::unique_ptr<SceneObject> CopyTree(SceneObject& original) {
    return TreeCopier().Copy(original);
}

SceneObject& Detail::InstantiateObject(SceneObject& original, Ref<SceneObject> parent, Container* container) {
    return PlaceAndWake(CopyTree(original), parent, container);
}

Component& Detail::InstantiateComponent(Component& original, Ref<SceneObject> parent, Container* container) {
    // Kept beyond the copying because its map is needed at the end. The map's entries stay valid
    // when the tree changes owner, as only the unique_ptr moves and not the objects.
    TreeCopier copier;
    PlaceAndWake(copier.Copy(*original.GetObject()), parent, container);
    return copier.CopyOf(original);
}

}  // namespace Engine
