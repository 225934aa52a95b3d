/*
 * Turns action templates into live instances, each applied before the next is made, in the order
 * of the list.
 */
#include "game/actions/SelectableUpgradeAction.h"

namespace GameCore {

REGISTER_TYPE(DumbSelectableUpgradeAction);

std::vector<Ref<SelectableUpgradeAction>> ApplyActions(Container& container, const ActionTemplates& templates) {
    std::vector<Ref<SelectableUpgradeAction>> applied;
    for (const Ref<SelectableUpgradeAction>& actionTemplate : templates) {
        if (actionTemplate) applied.emplace_back(container.Instantiate(actionTemplate))->ApplyAction();
    }
    // Undoing an action takes its instance, not its template, as modifiers are keyed by instance.
    return applied;
}

}  // namespace GameCore
