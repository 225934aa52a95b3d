#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Included, Skipped };

/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene: a transform, its components and its children.
class SceneObject final : public Object {
public:
    /// A new empty, active object.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    /// Only the world and the builders of trees own an object; everyone else calls Create or Instantiate.
    explicit SceneObject(std::string objectName);
    ~SceneObject() override;

    std::string name;
    /// The names from the root down, for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _active; }
    /// Runs the creation, enable and disable hooks inside the call.
    void SetActive(bool active);
    /// How often the object has become inactive; whatever must end with one activation compares this.
    unsigned Deactivations() const { return _deactivations; }
    /// A template is never part of the scene; it is only read and copied.
    bool IsTemplate() const { return _stage == Stage::Template; }

    SceneObject* Parent() const { return _parent; }
    /// No parent makes it a root of the scene. It becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// A copy of the list, which is safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    std::span<const std::unique_ptr<SceneObject>> OwnedChildren() const { return _children; }
    /// An index past the end makes it the last child.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsInside(const SceneObject& ancestor) const;
    /// By a path of names such as "Body/Arm"; empty when there is none.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;

    const Vec3& LocalPosition() const { return _local.position; }
    const Quat& LocalRotation() const { return _local.rotation; }
    const Vec3& LocalScale() const { return _local.scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Local position zero, no local rotation, local scale one.
    void ResetLocalPose();

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// The product of the scales from the root down; exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const { return WorldPose().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void LookAt(const Vec3& point, const Vec3& up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
    /// Along an axis that is scaled to nothing the result is 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    const Mat4& WorldMatrix() const { return WorldPose().matrix; }
    /// Changes whenever the world pose may have, so that followers of the transform can skip what stood still.
    unsigned PoseVersion() const { return WorldPose().version; }

    /// Adds a component in code. It is not injected, and gets its hooks at once on an active object.
    template <std::derived_from<Component> T>
    Ref<T> Add() {
        return static_cast<T*>(&AddAndWake(std::make_unique<T>()));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component of this object that is a T.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// On this object or the nearest one above it, active or not.
    template <class T>
    Ref<T> FindInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (const Ref<T> match = object->Find<T>()) return match;
        }
        return {};
    }

    /// On this object or below it, depth first.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Included) const {
        if (const Ref<T> match = Find<T>()) return match;
        for (const auto& child : _children) {
            if (inactive == Inactive::Skipped && !child->_activeSelf) continue;
            if (const Ref<T> match = child->FindInChildren<T>(inactive)) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Included) const {
        std::vector<Ref<T>> matches;
        ForEachComponentInTree(
            [&](Component& component) {
                if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
            },
            inactive);
        return matches;
    }

    /// Depth first. The visitor must not change the tree.
    template <class Visitor>
    void ForEachComponentInTree(Visitor&& visit, Inactive inactive = Inactive::Included) const {
        for (const auto& component : _components) visit(*component);
        for (const auto& child : _children) {
            if (inactive == Inactive::Included || child->_activeSelf) child->ForEachComponentInTree(visit, inactive);
        }
    }

private:
    friend class Component;
    friend class TreeBuilder;
    friend class TreeCopier;
    friend class World;

    /// A held object is built but gets no hooks yet, because its tree is still being injected.
    enum class Stage { Template, Held, Live, Dying };

    struct LocalPose {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    struct CachedPose {
        Mat4 matrix{1};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        unsigned version = 0;
        bool stale = true;
    };

    const CachedPose& WorldPose() const {
        if (_world.stale) ComputeWorldPose();
        return _world;
    }
    void ComputeWorldPose() const;
    void InvalidateWorldPose();

    bool RunsHooks() const { return _active && _stage == Stage::Live; }
    void UpdateActivity(std::vector<Component*>& affected);
    void RefreshActivity();
    static void RunDueHooks(const std::vector<Component*>& components);

    Component& Attach(std::unique_ptr<Component> component);
    Component& AddAndWake(std::unique_ptr<Component> component);
    /// Takes in an object that is being built; no hooks run.
    SceneObject& AttachChild(std::unique_ptr<SceneObject> child);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    LocalPose _local;
    mutable CachedPose _world;
    Stage _stage = Stage::Held;
    bool _activeSelf = true;
    bool _active = true;
    bool _outlivesScene = false;
    unsigned _deactivations = 0;
};

/// Takes effect at the end of the frame.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

/// Makes the object a root that no scene load removes.
void KeepAcrossScenes(Ref<SceneObject> object);

}  // namespace Engine
