#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/inject/Container.h"

namespace Engine {

/// A template that data files give, as the check sees it.
struct TemplateTree {
    const SceneObject* root;
    /// As data refers to it; empty for a template written in place.
    std::string path;
};

/// Refuses data in which an object would be injected with, or would look for, what its context can never give it.
/// Each context (the project's template, then each scene over it) is bound as it would be when it opens, with no hook
/// run; then what its objects declare they need is looked for in it.
class InjectionCheck {
public:
    using Tree = TemplateTree;

    /// Where in the data a component of the trees is written; null when that is not known. Asked only on a fault.
    using Origins = std::function<const DataOrigin*(const Component& component)>;

    explicit InjectionCheck(Origins origins);
    ~InjectionCheck();

    /// The project's root may be null. A tree outside the scenes goes into one at run time, so it is refused only when
    /// no scene could give it what it needs.
    void Run(const Tree& project, const std::vector<Tree>& scenes, const std::vector<Tree>& others);

private:
    struct Context;
    /// The contexts that one object may find its needs in, and how a message names them: "GameScene binds none", "no
    /// scene binds one".
    struct Scope {
        std::vector<const Context*> contexts;
        std::string name;
        std::string_view quantifier;
    };

    const Context& Open(const Tree& tree, std::string name, const Context* parent);
    void CheckTree(const SceneObject& root, const Scope& scope, const DataOrigin& fallback) const;
    /// What the target needs that the scope cannot give it, if anything.
    static std::optional<std::string> Unmet(const InjectionTarget& target, const Scope& scope);
    DataOrigin OriginOf(const Component& component, const DataOrigin& fallback) const;

    Origins _origins;
    std::vector<std::unique_ptr<Context>> _contexts;
};

}  // namespace Engine
