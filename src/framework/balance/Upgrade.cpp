/*
 * Defines how upgrades and their collection are read from data, checked and listed, and resets an
 * upgrade's saved level. The id ties these together: it is the save key and the controller's
 * lookup key, so it may not be empty.
 */
#include "framework/balance/Upgrade.h"

#include "framework/balance/UpgradesController.h"
#include "framework/configs/Tuning.h"
#include "framework/helpers/ArrayExtensions.h"

namespace Vormex {

REGISTER_TYPE(Upgrade);
REGISTER_TYPE(UpgradesCollection);

void Upgrade::Describe(Fields& fields) {
    fields.Optional("icon", icon);
    fields.Required("id", id).NotEmpty();
    fields.Required("valueConfig", valueConfig);
    // The saved level's range ends at the same limit, so a level up to this maximum can be stored.
    fields.Required("maxLevel", maxLevel).Within(0, Tuning::MostTimes);
}

void Upgrade::Check(const Checker& check) {
    // A table that ends too early throws, which refuses the data as well.
    check.That(std::isfinite(GetValue(maxLevel)), "the value at \"maxLevel\" is not a finite number");
}

std::vector<float> Upgrade::DebugValues() const {
    constexpr int LevelsShown = 50;
    std::vector<float> values;
    values.reserve(LevelsShown);
    // Shows levels 0 to 49 whatever maxLevel is.
    for (int level = 0; level < LevelsShown; ++level) values.push_back(GetValue(level));
    return values;
}

void Upgrade::ClearSave() {
    Run::Get<SaveFiles>().DeleteKey(id);
    // The controller's model remembers the level, and would write it back at the next flush.
    const Ref<UpgradesController> controller = UpgradesController::instance();
    // A model the controller knows must be reset itself. Without one, a temporary model writes the
    // 0.
    if (controller && controller->GetConfig(id)) {
        controller->GetModel(id)->SetLevel(0);
    } else {
        UpgradeModel(this).SetLevel(0);
    }
}

void UpgradesCollection::Describe(Fields& fields) {
    fields.Optional("upgrades", _upgrades);
    fields.Optional("subCollections", _subCollections);
}

std::vector<Ref<Upgrade>> UpgradesCollection::upgrades() const {
    std::vector<Ref<Upgrade>> all = _upgrades;
    // Asked anew on each call, so the result is a fresh list that the caller may change.
    for (const auto& subCollection : _subCollections) ArrayExtensions::Add(all, subCollection->GetUpgrades());
    return all;
}

}  // namespace Vormex
