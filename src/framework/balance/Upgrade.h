#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "framework/balance/GameBalanceValueConfig.h"

namespace Vormex {

/// Something that is bought level by level and kept between runs, with its value at each level.
class Upgrade : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    float GetValue(int level) const { return valueConfig.Calculate(level); }
    int GetValueInt(int level) const { return valueConfig.CalculateToInt(level); }
    /// The values of the first fifty levels.
    std::vector<float> DebugValues() const;
    /// Puts the stored level back to 0.
    void ClearSave();

    Ref<Sprite> icon;
    /// Also the key under which its level is saved.
    std::string id;
    GameBalanceValueConfig valueConfig;
    int maxLevel = 0;
};

/// A part of a collection that works out its upgrades itself.
class UpgradesSubCollection : public Asset {
public:
    virtual std::vector<Ref<Upgrade>> GetUpgrades() const = 0;
};

/// All upgrades there are.
class UpgradesCollection : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Its own, then those of each sub-collection.
    std::vector<Ref<Upgrade>> upgrades() const;

private:
    std::vector<Ref<Upgrade>> _upgrades;
    std::vector<Ref<UpgradesSubCollection>> _subCollections;
};

}  // namespace Vormex
