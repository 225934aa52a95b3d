/*
 * Maps types to instances and fills the injection points of services and components from that map,
 * asking the parent container for what it lacks. Install must bind everything first, then set
 * fields, then construct. Injecting a group logs a target's exception and goes on with the rest,
 * while Inject lets it reach the caller.
 */
#include "engine/inject/Container.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/inject/Installer.h"

namespace Engine {
namespace {

std::string NameOf(const Object& object) {
    return std::string(WithoutNamespace(FullClassName(typeid(object))));
}

void AppendComponents(SceneObject& root, std::vector<InjectionTarget*>& targets) {
    root.ForEachComponentInTree([&](Component& component) { targets.push_back(&component); });
}

}  // namespace

Container::Container(Ref<Container> parent) : _parent(parent) {
    // A lookup of Container therefore ends at the nearest one, never at the parent.
    BindInstance<Container>(this);
}

Container::~Container() = default;

void Container::Inject(InjectionTarget& target) const {
    SetFields(target);
    Construct(target);
}

void Container::Install(SceneObject& root) {
    BindMarked(root);
    for (const Ref<Installer>& installer : root.FindAllInChildren<Installer>()) installer->InstallBindings(*this);

    // Collected only after the installers have run, so services can need each other whatever order
    // they were bound in. Services go ahead of components in both rounds of InjectTogether.
    std::vector<InjectionTarget*> targets;
    for (const auto& service : _services) targets.push_back(service.get());
    AppendComponents(root, targets);
    InjectTogether(targets);
}

void Container::BindMarked(const SceneObject& root) {
    root.ForEachComponentInTree([this](Component& component) {
        if (!component.IsBound()) return;
        const RegisteredType& type = TypeRegistry::Of(component);
        // The cast to void* gives the start of the whole object, which may differ from the address
        // of its Component part.
        Add(type.id, {dynamic_cast<void*>(&component), component.GetHandle()});
    });
}

void Container::InjectTree(SceneObject& root) {
    std::vector<InjectionTarget*> targets;
    AppendComponents(root, targets);
    InjectTogether(targets);
}

void Container::DisposeServices() {
    // Last created goes first, so a service is disposed while those created before it are not yet.
    // The objects themselves live on in _services.
    for (const auto& service : _services | std::views::reverse) {
        Log::Guarded("Disposing a service", [&] { service->Dispose(); });
    }
}

void Container::Add(TypeId type, UntypedRef instance) {
    // Only this container's own bindings count as duplicates. A type the parent also binds is
    // accepted, and Find then prefers the one here.
    if (!_bindings.emplace(type, instance).second) throw std::logic_error(fmt::format("{} is bound twice.", *type));
}

UntypedRef Container::Find(TypeId type) const {
    if (const auto found = _bindings.find(type); found != _bindings.end()) return found->second;
    return _parent ? _parent->Find(type) : UntypedRef();
}

void Container::SetFields(InjectionTarget& target) const {
    for (InjectionPoint* point = target._points; point; point = point->_next) {
        // Assigned before the check, so an optional point that nothing fills ends up empty instead
        // of keeping an older value. A throw leaves the points after it untouched.
        point->_bound = Find(point->_type);
        if (!Fills(*point)) {
            throw std::logic_error(fmt::format("{} needs a {}, and none is bound.", NameOf(target), *point->_type));
        }
    }
}

void Container::Construct(InjectionTarget& target) const {
    target.Register(*this);
    target.Construct();
}

void Container::InjectTogether(const std::vector<InjectionTarget*>& targets) const {
    const auto attempt = [](InjectionTarget& target, auto step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            Log::Failure("Injecting " + NameOf(target), error);
            return false;
        }
    };
    // Two rounds, so that no Construct runs before every target has had its fields tried; one
    // target's Construct may then use another's fields. A target whose fields failed is left out
    // of the second round and is never constructed.
    std::vector<InjectionTarget*> filled;
    for (InjectionTarget* target : targets) {
        if (attempt(*target, [&] { SetFields(*target); })) filled.push_back(target);
    }
    for (InjectionTarget* target : filled) attempt(*target, [&] { Construct(*target); });
}

}  // namespace Engine
