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
    void MagnetItem(Ref<IMagnetable> item);

    Ref<SphereCollider> _collider;
    float _magnetSpeed = 0;
    std::vector<Ref<IMagnetable>> _items;
};

}  // namespace GameCore
