#pragma once

#include "game/rooms/RoomView.h"
#include "game/stands/StandRoomConfigs.h"

namespace GameCore {

class LevelManager;
class PlayerView;
class SelectEffectView;
class SelectWeaponView;

/// A room that ends when the first item is taken from one of its stands.
class StandRoom : public RoomView {
protected:
    void OnStartRoom() override;
    void OnEndRoom() override;

    /// Empty when the character holds none.
    Ref<WeaponConfig> HeldWeapon() const;

private:
    Injected<PlayerView> playerView{this};
    Listeners _standListeners;
};

/// Offers free weapons, of which the player takes one.
class SelectWeaponRoomView : public StandRoom {
public:
    void CheckConfig(const RoomConfig& config, const Checker& check) const override;
    void SetRoomConfig(Ref<RoomConfig> config) override;

    Ref<WeaponsRoomConfig> weaponsRoomConfig() const { return roomConfig().As<WeaponsRoomConfig>(); }
    std::vector<Ref<SelectWeaponView>> selectWeaponViews() const;

private:
    Injected<LevelManager> levelManager{this};
};

/// A room with a heal stand and an armor stand.
class HealArmorStandsRoom : public StandRoom {
public:
    void Describe(Fields& fields) override;

protected:
    void FillStands(const HealArmorOffersConfig& config, bool disappearOnRoomEnd);

private:
    Ref<SelectEffectView> _healEffectView;
    Ref<SelectEffectView> _armorEffectView;
};

/// Offers healing or armor, of which the player takes one.
class SelectEffectRoomView : public HealArmorStandsRoom {
public:
    void CheckConfig(const RoomConfig& config, const Checker& check) const override;
    void SetRoomConfig(Ref<RoomConfig> config) override;

    Ref<HealArmorRoomConfig> healArmorRoomConfig() const { return roomConfig().As<HealArmorRoomConfig>(); }
};

/// Sells healing, armor and a weapon; its stands stay open after the first purchase has ended the room.
class ShopRoom : public HealArmorStandsRoom {
public:
    void Describe(Fields& fields) override;
    void CheckConfig(const RoomConfig& config, const Checker& check) const override;
    void SetRoomConfig(Ref<RoomConfig> config) override;

    Ref<ShopRoomConfig> shopRoomConfig() const { return roomConfig().As<ShopRoomConfig>(); }

private:
    Ref<SelectWeaponView> _selectWeaponView;
};

}  // namespace GameCore
