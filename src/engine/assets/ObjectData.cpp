/*
 * Turns the node of a scene object into an ObjectData in which templates are already resolved.
 * ExpandFile and Expand start from an empty object and call Apply, which lays down the template
 * first, then takes away what is removed, then adds the node's own keys. Apply and ApplyChildren
 * call each other down the tree, and a template inside a template goes back through ExpandFile.
 * The expander keeps the chain of open files and the outermost origin between these calls.
 */
#include "engine/assets/ObjectData.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>

namespace Engine {
namespace {

/// "- Billboard" and "- Billboard: {...}" both become a map whose key is the class.
DataNode ComponentIn(const DataNode& item) {
    if (!item.IsScalar() && !(item.IsMap() && item.items.size() == 1)) {
        item.FailExpecting("a component, as \"Class: {field: value}\"");
    }
    // A bare class name becomes a node with that key and no fields. Its kind is still the default
    // one, so it is set to Map below, once AsMap has accepted the node.
    DataNode component = item.IsScalar() ? DataNode{{}, item.text, {}, {}, item.origin} : item.items.front();
    component.AsMap();
    component.kind = DataNode::Kind::Map;
    return component;
}

void ApplyComponents(const DataNode& list, ObjectData& object) {
    std::set<std::string> seen;
    for (const DataNode& item : list.AsList()) {
        const DataNode component = ComponentIn(item);
        // `seen` covers this list alone. A class that came from the template may be named once
        // more here, and is then merged with the inherited one.
        if (!seen.insert(component.key).second) item.Fail(fmt::format("{} stands twice on one object", component.key));
        const auto inherited = std::ranges::find(object.components, component.key, &DataNode::key);
        if (inherited == object.components.end()) {
            object.components.push_back(component);
        } else {
            inherited->Merge(component);
        }
    }
}

void ApplyRemovals(const DataNode& list, ObjectData& object) {
    for (const DataNode& item : list.AsList()) {
        const std::string& name = item.AsText();
        // Only direct children are looked at. A name shared by a child and a component removes
        // both.
        const auto removed = std::erase_if(object.children, [&](const auto& child) { return child.name == name; }) +
                             std::erase_if(object.components, [&](const auto& part) { return part.key == name; });
        if (removed == 0) item.Fail(fmt::format("there is no child or component \"{}\" to remove", name));
    }
}

// "Arm/Hand" finds Arm here, then Hand among Arm's children. The first match counts at each step,
// and a second Arm is not tried.
ObjectData* FindByPath(std::span<ObjectData> objects, std::string_view path) {
    const auto slash = path.find('/');
    const auto found = std::ranges::find(objects, path.substr(0, slash), &ObjectData::name);
    if (found == objects.end()) return nullptr;
    return slash == std::string_view::npos ? &*found : FindByPath(found->children, path.substr(slash + 1));
}

}  // namespace

ObjectData TemplateExpander::ExpandFile(const std::string& path, const DataOrigin& from) {
    // The list holds only files still open, so A using B using A is refused, while one template
    // used by two siblings is fine because it is popped in between.
    if (std::ranges::count(_filesBeingExpanded, path) > 0) from.Fail(fmt::format("template {} holds itself", path));
    if (!_outermost.file) _outermost = DataFiles::OriginOf(path);
    const DataNode& root = _files.Parsed(path, from);
    if (root.Find("type") || root.Find("extends") || root.Find("each")) {
        from.Fail(fmt::format("{} is a config, not a template", path));
    }
    _filesBeingExpanded.push_back(path);
    ObjectData object = Expand(root);
    _filesBeingExpanded.pop_back();
    // An unnamed template takes the last part of its path: "Props/Crate" becomes "Crate".
    if (object.name.empty()) object.name = std::filesystem::path(path).filename();
    return object;
}

ObjectData TemplateExpander::Expand(const DataNode& node) {
    if (!_outermost.file) _outermost = node.origin;
    ObjectData object;
    Apply(node, object);
    // Comes after Apply, since a template replaces the whole object, its name included.
    if (const DataNode* name = node.Find("name")) object.name = name->AsText();
    return object;
}

void TemplateExpander::Apply(const DataNode& node, ObjectData& object) {
    if (!node.IsMap()) node.FailExpecting("an object");
    // What the object takes from its node counts against what all the data may build, its children each on their own:
    // templates that hold templates could otherwise stand for millions of objects in a few lines. The whole is blamed,
    // not the small template at the bottom that tipped it.
    for (const DataNode& entry : node.items) {
        if (entry.key != "children") _files.Budget().ChargeCopy(entry, _outermost);
    }
    // The template overwrites all of `object`, so it must come before everything else, wherever
    // its key stands in the node. Removals follow, so that they hit inherited parts and not the
    // ones this node adds.
    if (const DataNode* base = node.Find("template")) object = ExpandFile(base->AsText(), base->origin);
    if (const DataNode* removals = node.Find("remove")) ApplyRemovals(*removals, object);
    // Set again here because the template brought its own origin along.
    object.origin = node.origin;

    for (const DataNode& entry : node.items) {
        const std::string& key = entry.key;
        if (key == "position" || key == "rotation" || key == "scale" || key == "active") {
            // The node's value replaces the inherited one whole.
            object.properties[key] = entry;
        } else if (key == "components") {
            ApplyComponents(entry, object);
        } else if (key == "children") {
            ApplyChildren(entry, object);
        } else if (key == "bind") {
            // Binds add up, the template's first, and do not replace each other.
            object.binds.insert(object.binds.end(), entry.AsList().begin(), entry.AsList().end());
        } else if (key != "name" && key != "template" && key != "remove" && key != "partial") {
            entry.Fail(fmt::format("unknown key \"{}\" of an object", key));
        }
    }
}

void TemplateExpander::ApplyChildren(const DataNode& list, ObjectData& object) {
    // Only children present before this list can be overridden, so two new children with the same
    // name both stay.
    const std::size_t inheritedCount = object.children.size();
    for (const DataNode& item : list.AsList()) {
        const DataNode* name = item.Find("name");
        // The span is made anew for each item, because push_back below may have moved the
        // children.
        ObjectData* inherited = name ? FindByPath({object.children.data(), inheritedCount}, name->AsText()) : nullptr;
        if (inherited) {
            // If the item names a template, Apply replaces the child and its name with it, so the
            // inherited name is put back.
            std::string ownName = inherited->name;
            Apply(item, *inherited);
            inherited->name = std::move(ownName);
        } else if (name && name->text.find('/') != std::string::npos) {
            // A path can only mean an override, so a miss is a fault; a plain name without a match
            // is simply a new child.
            name->Fail(fmt::format("the template has no \"{}\" to override", name->text));
        } else {
            object.children.push_back(Expand(item));
        }
    }
}

}  // namespace Engine
