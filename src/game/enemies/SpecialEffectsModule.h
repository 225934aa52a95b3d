#pragma once

#include "game/enemies/EnemyModule.h"

namespace GameCore {

/// Knows whether a status effect, such as a burn, is on the enemy.
class SpecialEffectsModule : public EnemyModule {
public:
    void Describe(Fields& fields) override;

    /// Always true of an immune enemy, so that no effect takes hold.
    bool hasSomeEffect() const { return _blocked || !_senders.empty(); }
    void ApplyEffect(Identity sender) { _senders.push_back(sender); }
    void RemoveEffect(Identity sender);

private:
    bool _blocked = false;
    std::vector<Identity> _senders;
};

}  // namespace GameCore
