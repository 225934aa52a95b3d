#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/inject/Installer.h"
#include "framework/balance/UpgradeModel.h"

namespace Vormex {

/// Finds upgrades and their levels by id. The first one created outlives its scene, and later ones remove themselves.
class UpgradesController : public Component {
public:
    static Ref<UpgradesController> instance();

    void Describe(Fields& fields) override;

    std::vector<Ref<Upgrade>> upgrades() const { return _collection->upgrades(); }
    /// Empty for an unknown id.
    Ref<Upgrade> GetConfig(const std::string& id) const;
    Ref<UpgradeModel> GetModel(const std::string& id);
    Ref<UpgradeModel> GetModel(Ref<Upgrade> upgrade) { return GetModel(upgrade->id); }
    float GetValue(const std::string& id) { return GetModel(id)->value(); }
    float GetValue(Ref<Upgrade> upgrade) { return GetModel(upgrade)->value(); }

protected:
    void OnCreate() override;

private:
    Ref<UpgradesCollection> _collection;
    std::map<std::string, UpgradeModel> _models;
};

/// Offers the run's UpgradesController for injection.
class UpgradesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Vormex
