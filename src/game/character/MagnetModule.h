#pragma once

#include "game/Game.h"

namespace Engine {
class SphereCollider;
}  // namespace Engine

namespace GameCore {

class IMagnetable;

/// Pulls the pickups that come near the character to it.
class MagnetModule : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// Starts pulling the item, unless it is on its way already.
    void OnItemEntered(Ref<IMagnetable> item);
    void OnTriggerEnter(Collider& other) override;

private:
    /// A pickup on its way in. One that is collected early may be out of its pool again before its pull has ended.
    struct Pull {
        bool operator==(const Pull&) const = default;

        Ref<IMagnetable> item;
        unsigned appearance;
    };

    static Pull PullOf(const Ref<IMagnetable>& item);
    void MagnetItem(Ref<IMagnetable> item);

    Ref<SphereCollider> _collider;
    float _magnetSpeed = 0;
    std::vector<Pull> _items;
};

}  // namespace GameCore
