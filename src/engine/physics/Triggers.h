#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class PhysicsSettings;

/// The colliders that are switched on, each layer in the order they were.
using CollidersByLayer = std::array<std::vector<Collider*>, MaxLayers>;

/// Finds which triggers touch what, and reports the changes since the last step.
///
/// Layers that meet are compared box by box. In each such pair one side is only a handful (the hero, his bullets), so
/// this is quicker than keeping a tree of a crowd that never stands still.
class Triggers {
public:
    void Step(const CollidersByLayer& colliders, const PhysicsSettings& settings);

private:
    /// A collider as it stands in this step.
    struct Probe {
        Bounds bounds;
        Collider* collider;
        bool isTrigger;
        /// The way a swept trigger has come since the last step.
        std::optional<Capsule> path;
    };

    /// A collider for as long as it stays switched on.
    struct Party {
        Ref<Collider> collider;
        std::uint64_t serial;

        bool IsPresent() const { return collider && collider->_serial == serial; }
    };

    struct Contact {
        Party trigger;
        Party other;
        /// How far along its path a swept trigger met the other, from 0 to 1.
        float when;

        bool operator<(const Contact& contact) const {
            return std::pair(trigger.serial, other.serial) < std::pair(contact.trigger.serial, contact.other.serial);
        }
    };

    using Hook = void (Component::*)(Collider&);

    static Probe ProbeOf(Collider& collider, bool swept);
    static std::optional<float> WhenTouched(const Probe& probe, const Probe& other);
    void CompareLayers(const std::vector<Probe>& layer, const std::vector<Probe>& otherLayer);
    void Compare(const Probe& a, const Probe& b);
    void ReportChanges();
    static void Report(const Party& to, const Party& about, Hook hook, std::string_view hookName);

    std::array<std::vector<Probe>, MaxLayers> _probes;
    std::vector<Contact> _contacts;
    std::vector<Contact> _previous;
};

}  // namespace Engine
