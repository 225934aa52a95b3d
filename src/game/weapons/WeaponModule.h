#pragma once

#include "game/character/PlayerModule.h"

namespace GameCore {

class Weapon;
class WeaponConfig;

/// The character's weapons, of which one is in hand.
class WeaponModule : public PlayerModule {
public:
    void Describe(Fields& fields) override;

    Ref<Weapon> currentWeapon() const;
    /// Every weapon carried so far, oldest first.
    const std::vector<Ref<Weapon>>& weapons() const { return _weapons; }
    /// A weapon that was carried before comes back as it was left.
    void SetWeapon(Ref<WeaponConfig> config);

    TheSignal<> onChangedWeapon;

protected:
    void OnInject() override;
    Listeners GetListeners() override;

private:
    Ref<Weapon> FindOrCreate(const WeaponConfig& config);
    void StopAllWeapons();

    Ref<SceneObject> _weaponsContainer;
    Ref<WeaponConfig> _defaultWeapon;
    Injected<Container> diContainer{this};
    Ref<Weapon> _currentWeapon;
    std::vector<Ref<Weapon>> _weapons;
};

}  // namespace GameCore
