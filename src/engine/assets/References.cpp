/*
 * Finds the object that a reference in the data means. Resolve first separates assets from scene
 * objects; for the latter, the text is either a path walked from the owner or the name of a
 * template. The target's `accepts` then decides whether the object itself or one of its components
 * fits. Paths that lead nowhere, or to two objects at once, are refused at the node.
 */
#include <fmt/format.h>

#include <ranges>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/core/Run.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Objects = std::vector<SceneObject*>;

Objects ChildrenOf(const Objects& parents) {
    Objects children;
    for (const SceneObject* parent : parents) {
        for (const auto& child : parent->OwnedChildren()) children.push_back(child.get());
    }
    return children;
}

/// The one object of that name among the candidates, or null.
SceneObject* Named(std::string_view name, Objects candidates, const DataNode& node) {
    std::erase_if(candidates, [name](const SceneObject* object) { return object->name != name; });
    if (candidates.size() > 1) {
        node.Fail(fmt::format("\"{}\" could be {} or {}", node.text, candidates[0]->Path(), candidates[1]->Path()));
    }
    return candidates.empty() ? nullptr : candidates.front();
}

/// Searches the start and everything below it level by level, then its parent likewise, and so on up.
SceneObject* Nearest(std::string_view name, SceneObject* start, const DataNode& node) {
    for (SceneObject* top = start; top; top = top->Parent()) {
        // Two matches on one level are refused, but a match nearer to `top` wins over deeper ones.
        // After a step up, the part already searched is walked again, though it is known to hold
        // no match.
        for (Objects level{top}; !level.empty(); level = ChildrenOf(level)) {
            if (SceneObject* found = Named(name, level, node)) return found;
        }
    }
    return nullptr;
}

SceneObject& FollowPath(const DataNode& node, SceneObject* object) {
    if (!object) node.Fail(fmt::format("\"{}\" leads into a scene, which an asset cannot do", node.text));
    // "../Lamp/Bulb" goes to the parent, to its child Lamp, then to Lamp's child Bulb. A plain
    // step sees direct children only, while "$Bulb" searches outwards from where the path stands.
    for (const auto part : std::views::split(node.text, '/')) {
        const std::string_view step(part.begin(), part.end());
        if (step == "..") {
            object = object->Parent();
        } else if (step.starts_with('$')) {
            object = Nearest(step.substr(1), object, node);
        } else if (step != ".") {
            object = Named(step, ChildrenOf({object}), node);
        }
        // Also catches ".." at the top of the tree, where there is no parent.
        if (!object) node.Fail(fmt::format("\"{}\" leads nowhere: there is no \"{}\"", node.text, step));
    }
    return *object;
}

}  // namespace

Object& LoadContext::Resolve(const DataNode& node, const RefTarget& target) const {
    // A map has no text but describes its target in place, so only other nodes are refused for
    // being empty.
    if (!node.IsMap() && node.text.empty()) node.FailExpecting(fmt::format("a reference to a {}", target.typeName));
    Assets& assets = Run::Get<Assets>();

    if (target.isAsset) {
        Asset& asset = node.IsMap() ? assets.AssetInPlace(node, target.typeName, enforceLimits) : assets.AssetAt(node);
        if (!target.accepts(asset)) node.FailExpecting(fmt::format("a {}", target.typeName));
        return asset;
    }

    // The first character decides: a child is written "./Lamp", as "Lamp" alone is taken for a
    // template.
    const bool isScenePath = node.text.starts_with('.') || node.text.starts_with('$');
    SceneObject& object = isScenePath ? FollowPath(node, owner) : assets.ReferencedTemplate(node, enforceLimits);
    if (target.accepts(object)) return object;
    // The object itself comes first, then its components in order, so the first of several that
    // fit is taken.
    for (const auto& component : object.Components()) {
        if (target.accepts(*component)) return *component;
    }
    // A template file that was emptied or lost its part is at fault, rather than the many places that use it.
    if (!isScenePath && !node.IsMap()) {
        const std::string user = node.origin.file ? *node.origin.file : "(text)";
        DataFiles::OriginOf(node.text).Fail(
            fmt::format("{} has no {}, which {}:{} needs", node.text, target.typeName, user, node.origin.line));
    }
    node.Fail(fmt::format("{} has no {}", object.Path(), target.typeName));
}

}  // namespace Engine
