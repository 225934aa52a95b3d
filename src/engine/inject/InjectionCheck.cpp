/*
 * Opens every context that play would open, without injecting anything, and looks in it for what
 * its objects declare they need. Open binds a real container from a tree, lets everything
 * register, then has Unmet walk the lists of needs that the fields' constructors linked onto each
 * object. A scene is judged with its project context as parent, any other tree against all scenes
 * together. The first fault found is reported at its place in the data. Contexts stay alive in
 * _contexts, since a scene's container is built on its parent's.
 */
#include "engine/inject/InjectionCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/DataFiles.h"
#include "engine/inject/Installer.h"

namespace Engine {

struct InjectionCheck::Context {
    std::unique_ptr<Container> container;
    /// One component of each class that its tree and its parent's hold.
    std::vector<const Component*> kinds;

    /// Whether it holds a component of a sought class, for each class asked about.
    mutable std::unordered_map<TypeId, bool> holds;

    // One component can stand for its class because the class test is a dynamic_cast, whose answer
    // depends only on the dynamic type. Seeding `known` from kinds keeps classes copied from the
    // parent from being listed twice.
    void AddKinds(const SceneObject& tree);
    bool Holds(const SoughtComponent& sought) const;
};

void InjectionCheck::Context::AddKinds(const SceneObject& tree) {
    std::unordered_set<std::type_index> known;
    for (const Component* kind : kinds) known.emplace(typeid(*kind));
    tree.ForEachComponentInTree([&](const Component& component) {
        if (known.emplace(typeid(component)).second) kinds.push_back(&component);
    });
}

// The answer is kept from the first question on, so nothing may ask before kinds is filled and all
// objects have registered.
bool InjectionCheck::Context::Holds(const SoughtComponent& sought) const {
    const auto [answer, added] = holds.try_emplace(sought._type, false);
    if (!added) return answer->second;
    if (sought._foundIn) {
        answer->second = sought._foundIn(*container);
    } else {
        answer->second = std::ranges::any_of(kinds, [&](const Component* kind) { return sought._accepts(*kind); });
    }
    return answer->second;
}

namespace {

std::string NameOf(const Object& object) {
    return std::string(WithoutNamespace(FullClassName(typeid(object))));
}

DataOrigin FileOf(const InjectionCheck::Tree& tree) {
    return tree.path.empty() ? DataOrigin{} : DataFiles::OriginOf(tree.path);
}

}  // namespace

InjectionCheck::InjectionCheck(Origins origins) : _origins(std::move(origins)) {}

InjectionCheck::~InjectionCheck() = default;

void InjectionCheck::Run(const Tree& project, const std::vector<Tree>& scenes, const std::vector<Tree>& others) {
    constexpr std::string_view ProjectName = "the project context";
    // Opened once by itself, so that the project's own faults are found even when there are no
    // scenes.
    if (project.root) Open(project, std::string(ProjectName), nullptr);
    Scope everyScene{{}, "no scene", "one"};
    for (const Tree& scene : scenes) {
        // Each scene opens over a project context of its own: in play, what an earlier scene registered there is gone
        // with that scene.
        const Context* projectContext = project.root ? &Open(project, std::string(ProjectName), nullptr) : nullptr;
        everyScene.contexts.push_back(
            &Open(scene, std::filesystem::path(scene.path).filename().string(), projectContext));
    }
    // Without a scene nothing is played, so there is nothing that a template could be short of.
    if (everyScene.contexts.empty()) return;
    // Each need is tried on its own against all scenes, so two needs of one object may be met by
    // two different scenes.
    for (const Tree& tree : others) CheckTree(*tree.root, everyScene, FileOf(tree));
}

const InjectionCheck::Context& InjectionCheck::Open(const Tree& tree, std::string name, const Context* parent) {
    const SceneObject& root = *tree.root;
    // The context is held by pointer, so this reference and those kept in scopes stay good when
    // _contexts grows.
    auto& context = *_contexts.emplace_back(std::make_unique<Context>());
    context.container = std::make_unique<Container>(parent ? parent->container.get() : nullptr);
    // What the project's tree holds also counts as held by the scene over it.
    if (parent) context.kinds = parent->kinds;
    context.AddKinds(root);
    Container& container = *context.container;
    const DataOrigin fallback = FileOf(tree);

    // A DataError passes through unchanged; any other standard exception becomes a failure at
    // `where`.
    const auto failAt = [](const DataOrigin& where, auto step) {
        try {
            step();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& error) {
            where.Fail(error.what());
        }
    };
    failAt(fallback, [&] { container.BindMarked(root); });
    std::vector<std::pair<const Service*, DataOrigin>> services;
    for (const Ref<Installer>& installer : root.FindAllInChildren<Installer>()) {
        const DataOrigin where = OriginOf(*installer, fallback);
        // Services past this count came from this installer: with 3 before and 5 after, those at 2
        // + 1 and 4 are blamed on it.
        const std::size_t before = container.Services().size();
        failAt(where, [&] { installer->InstallBindings(container); });
        for (std::size_t i = before; i < container.Services().size(); ++i) {
            services.emplace_back(container.Services()[i].get(), where);
        }
    }

    // Everything registers where play would look it up before anything looks.
    for (const auto& service : container.Services()) service->Register(container);
    root.ForEachComponentInTree([&](Component& component) { component.Register(container); });

    const Scope scope{{&context}, std::move(name), "none"};
    // A service is blamed on the installer that made it.
    for (const auto& [service, where] : services) {
        if (const auto fault = Unmet(*service, scope)) where.Fail(*fault);
    }
    // Covers this tree only; the parent's components were checked when the parent was opened.
    CheckTree(root, scope, fallback);
    return context;
}

void InjectionCheck::CheckTree(const SceneObject& root, const Scope& scope, const DataOrigin& fallback) const {
    root.ForEachComponentInTree([&](const Component& component) {
        if (const auto fault = Unmet(component, scope)) OriginOf(component, fallback).Fail(*fault);
    });
}

std::optional<std::string> InjectionCheck::Unmet(const InjectionTarget& target, const Scope& scope) {
    // Constructors put each point at the head of the list, so the field declared last is tried
    // first and is the one a message names.
    for (const InjectionPoint* point = target._points; point; point = point->_next) {
        const auto fills = [point](const Context* context) { return context->container->Fills(*point); };
        if (std::ranges::any_of(scope.contexts, fills)) continue;
        return fmt::format("{} needs a {}, and {} binds {}", NameOf(target), *point->_type, scope.name,
                           scope.quantifier);
    }
    // Reached only when every injection point can be filled, so a missing binding is reported
    // before a missing component.
    for (const SoughtComponent* sought = target._sought; sought; sought = sought->_next) {
        const auto holds = [sought](const Context* context) { return context->Holds(*sought); };
        if (std::ranges::any_of(scope.contexts, holds)) continue;
        return fmt::format("{} looks for a {}, and {} holds {}", NameOf(target), *sought->_type, scope.name,
                           scope.quantifier);
    }
    return {};
}

DataOrigin InjectionCheck::OriginOf(const Component& component, const DataOrigin& fallback) const {
    const DataOrigin* origin = _origins(component);
    return origin ? *origin : fallback;
}

}  // namespace Engine
