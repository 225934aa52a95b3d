/*
 * Builds the list of touching pairs anew in each step and compares it with the list of the step
 * before to find what ended and what began. Step turns colliders into probes, layer by layer;
 * CompareLayers drops pairs whose bounds are apart, Compare makes the exact test, and
 * ReportChanges calls the hooks. Both lists stay sorted by serials between steps, because the
 * comparison depends on that order.
 */
#include "engine/physics/Triggers.h"

#include "engine/physics/PhysicsSettings.h"

namespace Engine {
namespace {

/// A pooled bullet may be switched on where it last was and only then be put in place. That jump is told from its first
/// stretch of flight by the direction: flight goes the way the bullet points.
bool IsFlight(const Vec3& move, const SceneObject& object) {
    constexpr float LeastAlignment = 0.95f;
    return Dot(Normalized(move), object.Forward()) > LeastAlignment;
}

// Bisects the path, which must touch the shape as a whole. Twelve halvings narrow the answer to
// 1/4096 of the path. For a touch from 0.3 on, 0.5 touches, 0.25 is clear, 0.375 touches, and so
// on. It returns the touching end, so the result is above 0 even when the start already touches.
float FractionAtFirstTouch(const Capsule& path, const Shape& shape) {
    constexpr int Halvings = 12;

    float clear = 0;
    float touching = 1;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (clear + touching) / 2;
        const Capsule part{path.start, Lerp(path.start, path.end, middle), path.radius};
        (Overlap(part, shape) ? touching : clear) = middle;
    }
    return touching;
}

}  // namespace

void Triggers::Step(const CollidersByLayer& colliders, const PhysicsSettings& settings) {
    std::swap(_contacts, _previous);
    _contacts.clear();
    for (int index = 0; index < MaxLayers; ++index) {
        const Layer layer{index};
        std::vector<Probe>& probes = _probes[index];
        probes.clear();
        for (Collider* collider : colliders[index]) probes.push_back(ProbeOf(*collider, settings.swept.Has(layer)));
        // Goes no further than this layer, since the probes of higher layers are still those of
        // the last step. It also compares each pair of layers once.
        for (int other = 0; other <= index && !probes.empty(); ++other) {
            if (settings.LayersThatMeet(layer).Has({other})) CompareLayers(probes, _probes[other]);
        }
    }
    std::sort(_contacts.begin(), _contacts.end());
    ReportChanges();
}

Triggers::Probe Triggers::ProbeOf(Collider& collider, bool swept) {
    Probe probe{collider.WorldBounds(), &collider, collider.IsTrigger()};
    if (!swept || !probe.isTrigger) return probe;

    const Vec3 end = probe.bounds.Center();
    const Vec3 start = std::exchange(collider._sweepStart, end);
    // The flag is set whichever way the test goes, so once it is set, a later step sweeps its
    // whole move, even round a turn.
    if (std::exchange(collider._wasSwept, true) || IsFlight(end - start, *collider.GetObject())) {
        probe.path = Capsule{start, end, InnerCapsule(collider.WorldShape()).radius};
        const Bounds way = BoundsOf(*probe.path);
        // The bounds must cover the way as well as the shape, or CompareLayers would drop what was
        // only touched in passing.
        probe.bounds = {glm::min(probe.bounds.min, way.min), glm::max(probe.bounds.max, way.max)};
    }
    return probe;
}

std::optional<float> Triggers::WhenTouched(const Probe& probe, const Probe& other) {
    const Shape& shape = other.collider->WorldShape();
    if (probe.path && Overlap(*probe.path, shape)) return FractionAtFirstTouch(*probe.path, shape);
    // The shape may reach beyond its path, as a box does beyond its inner capsule. Such a touch
    // counts as made at the end.
    if (Overlap(probe.collider->WorldShape(), shape)) return 1;
    return std::nullopt;
}

void Triggers::CompareLayers(const std::vector<Probe>& layer, const std::vector<Probe>& otherLayer) {
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const Probe& a = layer[i];
        // Within one layer, each probe meets only those before it, so no pair comes up twice and
        // none meets itself.
        for (const Probe& b : std::span(otherLayer).first(&layer == &otherLayer ? i : otherLayer.size())) {
            if (Overlap(a.bounds, b.bounds) && (a.isTrigger || b.isTrigger)) Compare(a, b);
        }
    }
}

void Triggers::Compare(const Probe& a, const Probe& b) {
    if (a.collider->GetObject() == b.collider->GetObject()) return;
    const std::optional<float> when = b.path ? WhenTouched(b, a) : WhenTouched(a, b);
    if (!when) return;

    Contact contact{{a.collider, a.collider->_serial}, {b.collider, b.collider->_serial}, *when};
    // Puts a trigger first. If a is none, b must be one, as CompareLayers lets no other pair
    // through.
    if (!a.isTrigger) std::swap(contact.trigger, contact.other);
    _contacts.push_back(contact);
}

void Triggers::ReportChanges() {
    std::vector<Contact> ended;
    std::vector<Contact> begun;
    std::set_difference(_previous.begin(), _previous.end(), _contacts.begin(), _contacts.end(), back_inserter(ended));
    std::set_difference(_contacts.begin(), _contacts.end(), _previous.begin(), _previous.end(), back_inserter(begun));
    // Reports enters in the order of flight: a touch at 0.2 comes before one at 0.7. Only this
    // copy is reordered; _contacts stays sorted by serials.
    std::ranges::stable_sort(begun, {}, &Contact::when);

    const auto reportAll = [](const std::vector<Contact>& contacts, Hook hook, std::string_view hookName) {
        for (const Contact& contact : contacts) {
            Report(contact.trigger, contact.other, hook, hookName);
            Report(contact.other, contact.trigger, hook, hookName);
        }
    };
    reportAll(ended, &Component::OnTriggerExit, "OnTriggerExit");
    reportAll(begun, &Component::OnTriggerEnter, "OnTriggerEnter");
}

void Triggers::Report(const Party& to, const Party& about, Hook hook, std::string_view hookName) {
    // Checked before each report, because an earlier hook may have switched either collider off.
    if (!to.IsPresent() || !about.IsPresent()) return;
    const SceneObject& object = *to.collider->GetObject();
    // By index: a hook may add a component.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        component.Guarded(hookName, [&] { (component.*hook)(*about.collider); });
    }
}

}  // namespace Engine
