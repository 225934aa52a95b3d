#include "game/upgrades/SelectableUpgradeConfig.h"

namespace GameCore {

REGISTER_TYPE(SelectableUpgradeConfig);
REGISTER_TYPE(SelectableUpgradeConfigsGroup);

void SelectableUpgradeConfig::Describe(Fields& fields) {
    fields.Required("id", id).NotEmpty();
    fields.Optional("rarity", rarity);
    fields.Required("icon", icon);
    fields.Optional("pictogram", pictogram);
    fields.Required("description", description);
    fields.Required("selectableUpgradeActions", selectableUpgradeActions);
}

void SelectableUpgradeConfigsGroup::Check(const Checker& check) {
    check.That(std::ranges::any_of(items, [](const auto& config) { return config->rarity == Rarity::Fine; }),
               "the roll falls back on Fine upgrades, and this group has none");
    // A run counts the levels of the upgrades taken by id, so two that share one would raise each other's.
    CheckUnique(&SelectableUpgradeConfig::id, "upgrades", "id", Repeats::Allowed);
}

}  // namespace GameCore
