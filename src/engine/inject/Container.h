#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/inject/Injected.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

/// Knows the one instance of each bound type in a context (the project, or a scene inside it) and hands it to
/// Injected fields. It is itself bound, for those who instantiate with injection.
class Container : public Object {
public:
    explicit Container(Ref<Container> parent = {});
    ~Container() override;

    /// Creates the context's one T, bound as itself and as each of the interfaces. It is injected with the context.
    template <std::derived_from<Service> T, class... Interfaces>
    Ref<T> Bind() {
        auto service = std::make_unique<T>();
        const Ref<T> instance = service.get();
        _services.push_back(std::move(service));
        BindInstance<T>(instance);
        (BindInstance<Interfaces>(instance), ...);
        return instance;
    }

    /// Binds something that lives elsewhere; it is neither injected nor disposed.
    template <class T>
    void BindInstance(Ref<T> instance) {
        Add(TypeIdOf<T>, instance.Untyped());
    }

    /// Empty when neither this context nor its parent binds the type.
    template <class T>
    Ref<T> Resolve() const {
        return Ref<T>(Find(TypeIdOf<T>));
    }

    /// Sets one object's fields and constructs it. Throws when a required type is not bound.
    void Inject(InjectionTarget& target) const;

    /// Like the plain Instantiate, but the copy is injected before any of its hooks run.
    template <class Original>
    Ref<TargetOf<Original>> Instantiate(const Original& original, Ref<SceneObject> parent = {}) {
        return Detail::InstantiateAs(PointerOf(original), parent, this);
    }

    /// Opens the context of a tree that is built but not yet awake: binds its marked components, runs its installers,
    /// then injects the services and the tree.
    void Install(SceneObject& root);
    /// The first step of Install.
    void BindMarked(const SceneObject& root);
    /// Whether this context or its parent binds the type to something.
    bool Binds(TypeId type) const { return Find(type).pointer != nullptr; }
    /// Whether this context can fill the field: it binds the type, or the field may stay empty.
    bool Fills(const InjectionPoint& point) const { return !point._required || Binds(point._type); }
    /// What the installers created, in order.
    const std::vector<std::unique_ptr<Service>>& Services() const { return _services; }
    void InjectTree(SceneObject& root);
    void DisposeServices();

private:
    void Add(TypeId type, UntypedRef instance);
    UntypedRef Find(TypeId type) const;
    void SetFields(InjectionTarget& target) const;
    /// Registers the target where its context looks it up, then constructs it.
    void Construct(InjectionTarget& target) const;
    void InjectTogether(const std::vector<InjectionTarget*>& targets) const;

    Ref<Container> _parent;
    std::unordered_map<TypeId, UntypedRef> _bindings;
    std::vector<std::unique_ptr<Service>> _services;
};

}  // namespace Engine
