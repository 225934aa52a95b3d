#pragma once

#include "game/pickups/CurrencyPlayerInteractor.h"

namespace GameCore {

class LevelManager;
class PlayerView;
class RoomsManager;

/// Throws pickups out of a point in the current room, and collects those that the character can no longer reach.
class PickupThrower : public InjectableMono {
public:
    /// Two hops, during which the pickup cannot be collected.
    void JumpEffectProduct(Ref<CurrencyPlayerInteractor> item, Vec3 pos, Vec3 direction, float jumpPower,
                           bool autoMagnet);

protected:
    Listeners GetListeners() override;
    void Throw(Ref<CurrencyPlayerInteractor> item, Vec3 pos, float jumpRange, float jumpPower, bool autoMagnet);

private:
    void OnLanded(Ref<CurrencyPlayerInteractor> item, bool autoMagnet);
    void CollectLeftovers();

    /// Every pickup that was ever thrown; those that are back in the pool are switched off.
    std::vector<Ref<CurrencyPlayerInteractor>> _thrown;
    Injected<LevelManager> levelManager{this};
    Injected<RoomsManager> roomsManager{this};
    Injected<PlayerView> playerView{this};
};

/// Spawns one currency's pickups from its pool.
template <class T>
class CurrencySpawnManager : public PickupThrower {
public:
    void Describe(Fields& fields) override { fields.Required("pool", _pool); }

    /// With `autoMagnet` the character's magnet takes the pickup as it lands, however far away.
    Ref<T> SpawnAtPoint(Vec3 pos, float jumpRange, float jumpPower, bool autoMagnet) {
        const Ref<T> item = GetCurrencyItem();
        Throw(item, pos, jumpRange, jumpPower, autoMagnet);
        return item;
    }

    Ref<T> GetCurrencyItem() {
        _pool.Initialize(diContainer);
        return _pool.Get();
    }

private:
    MonoPool<T> _pool;
    Injected<Container> diContainer{this};
};

class ScSpawnManager : public CurrencySpawnManager<ScPlayerInteractor> {};
class HcSpawnManager : public CurrencySpawnManager<HcPlayerInteractor> {};

}  // namespace GameCore
