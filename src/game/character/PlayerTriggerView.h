#pragma once

#include "game/Game.h"

namespace GameCore {

/// A zone that notices the character entering and leaving its trigger. Switching the collider off silences it.
class PlayerTriggerView : public InjectableMono {
public:
    void Check(const Checker& check) override;
    Ref<Collider> collider() const;

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

protected:
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerExit() {}

private:
    OnSelf<Collider> _collider{this};
};

}  // namespace GameCore
