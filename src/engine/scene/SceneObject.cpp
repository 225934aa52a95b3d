/*
 * Maintains the tree of scene objects: ownership, activity and poses. A parent owns its children
 * and the world owns the roots, so moving an object means carrying its unique_ptr from one sibling
 * list to another. A change of activity first spreads down the tree and collects the affected
 * components, and only then do their hooks run. World poses are cached from the local ones, and a
 * change to a local pose marks the object and everything below it as stale.
 */
#include "engine/scene/SceneObject.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Run.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Division in which an axis that is scaled to nothing gives the fallback.
Vec3 Unscale(const Vec3& value, const Vec3& scale, const Vec3& fallback) {
    constexpr float Smallest = 1e-8f;
    Vec3 result = fallback;
    for (int axis = 0; axis < 3; ++axis) {
        // Value (4, 6, 1) by scale (2, 0, 1) with fallback 0 gives (2, 0, 1).
        if (std::abs(scale[axis]) > Smallest) result[axis] = value[axis] / scale[axis];
    }
    return result;
}

auto PlaceOf(const SceneObject* object, std::vector<std::unique_ptr<SceneObject>>& siblings) {
    return std::ranges::find(siblings, object, &std::unique_ptr<SceneObject>::get);
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    World& world = Run::Get<World>();
    SceneObject& object = world.Place(std::make_unique<SceneObject>(std::move(name)), parent.Get());
    world.Wake(object, [] {});
    return &object;
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

// Sets the object's own switch only. Below an inactive parent that changes nothing yet, and no
// hook runs until the parent becomes active.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // Children depend on nothing above but this flag, so if it stays the same the whole subtree
    // can be skipped.
    if (active == _active) return;
    _active = active;
    // Ends the routines of the components here, which compare this count with the one at their
    // start.
    if (!active) ++_deactivations;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->UpdateActivity(affected);
}

void SceneObject::RefreshActivity() {
    // Collected before any hook runs, because a hook may add or move objects and so change the
    // lists being walked.
    std::vector<Component*> affected;
    UpdateActivity(affected);
    RunDueHooks(affected);
}

void SceneObject::RunDueHooks(const std::vector<Component*>& components) {
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->EnableOrDisableIfDue();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent.Get() == _parent) return;
    // IsInside counts the object itself, so this also refuses an object as its own parent.
    if (IsTemplate() || (parent && (parent->IsTemplate() || parent->IsInside(*this)))) {
        throw std::logic_error(Path() + " cannot be moved there: a template stays whole, and nothing holds itself.");
    }
    // Has to be read before the move, while the old parent still determines it.
    const CachedPose before = keep == Keep::WorldPose ? WorldPose() : CachedPose();
    // From here to the push_back this local variable is the sole owner; an early return between
    // them would destroy the object.
    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent.Get();
    Siblings().push_back(std::move(self));
    // Moved out of a tree during its injection, the object would never be woken with it.
    if (_stage == Stage::Held) Run::Get<World>()._held.emplace_back(this);
    // Needed even if the setters below run, since they do nothing when the local value happens to
    // be equal.
    InvalidateWorldPose();
    if (keep == Keep::WorldPose) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3. On an axis where the
        // parent is scaled to nothing, no local value could restore it, so the old one stays.
        SetLocalScale(_parent ? Unscale(before.scale, _parent->WorldScale(), _local.scale) : before.scale);
    }
    // The new parent may differ in activity from the old one, so hooks can run inside this call.
    RefreshActivity();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::unique_ptr<SceneObject> self = Detach();
    // The object is already out of the list, so the index counts only the others: among four
    // siblings the range is 0 to 3, and a larger index means last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        // For "Arm/Hand" this looks for "Hand" in the first child named "Arm". That child decides:
        // if it has no "Hand", a second "Arm" is not tried.
        return slash == std::string_view::npos ? Ref(child.get()) : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : _children) {
        if (child->name == descendantName) return child.get();
        // Depth first: a match deep inside an earlier child wins over a later direct child.
        if (const Ref<SceneObject> match = child->FindDescendant(descendantName)) return match;
    }
    return {};
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (position == _local.position) return;
    _local.position = position;
    InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (rotation == _local.rotation) return;
    // Kept at unit length, because the conjugate serves as the inverse when poses are undone.
    _local.rotation = Normalized(rotation);
    InvalidateWorldPose();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (scale == _local.scale) return;
    _local.scale = scale;
    InvalidateWorldPose();
}

void SceneObject::ResetLocalPose() {
    _local = {};
    InvalidateWorldPose();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Undoes the outermost ancestor first, then each level down to this one, taking off position,
    // rotation and scale in that order. A flattened axis yields 0.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(_local.rotation) * (inParent - _local.position), _local.scale, Vec3(0));
}

void SceneObject::ComputeWorldPose() const {
    const glm::mat3 axes = glm::mat3_cast(_local.rotation);
    // The columns are the rotated axes, each stretched by its scale, and then the position; a
    // point is thus scaled, turned and moved in that order.
    _world.matrix = Mat4(Vec4(axes[0] * _local.scale.x, 0), Vec4(axes[1] * _local.scale.y, 0),
                         Vec4(axes[2] * _local.scale.z, 0), Vec4(_local.position, 1));
    _world.rotation = _local.rotation;
    _world.scale = _local.scale;
    if (_parent) {
        // Brings the parent up to date first, so no fresh pose lies below a stale one.
        // InvalidateWorldPose relies on this when it stops early.
        const CachedPose& above = _parent->WorldPose();
        _world.matrix = above.matrix * _world.matrix;
        _world.rotation = above.rotation * _world.rotation;
        _world.scale *= above.scale;
    }
    // Rises with each recomputation, so whoever remembers the number can tell that the pose was
    // computed anew.
    ++_world.version;
    _world.stale = false;
}

void SceneObject::InvalidateWorldPose() {
    // Everything below a stale object is stale already.
    if (_world.stale) return;
    _world.stale = true;
    for (const auto& child : _children) child->InvalidateWorldPose();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AddAndWake(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // Comes before the other hooks, so that state derived from the fields is ready for OnCreate
    // and OnEnable.
    added.OnBuilt();
    RunDueHooks({&added});
    return added;
}

SceneObject& SceneObject::AttachChild(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    // The child may have cached a pose from the time when it had no parent.
    child->InvalidateWorldPose();
    return *_children.emplace_back(std::move(child));
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Run::Get<World>()._roots;
}

// Takes the object out of its list and leaves _parent unchanged. The caller must store the result
// in a sibling list again, or the object dies with it. The object has to be in the list, as the
// search result is used unchecked.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = PlaceOf(this, siblings);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Destroy(Ref<SceneObject> object) {
    Run::Get<World>().DestroyLater(object);
}

void Destroy(Ref<Component> component) {
    Run::Get<World>().DestroyLater(component);
}

void KeepAcrossScenes(Ref<SceneObject> object) {
    Run::Get<World>().KeepAcrossScenes(*object);
}

}  // namespace Engine
