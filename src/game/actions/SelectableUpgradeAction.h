#pragma once

#include <vector>

#include "framework/pools/ItemsStorage.h"
#include "game/Game.h"

namespace GameCore {

/// A change to the numbers of a running level. Each use is an instance of a template, and every modifier it adds is
/// keyed by that instance, so that uses stack and come off one by one.
class SelectableUpgradeAction : public InjectableMono {
public:
    virtual void ApplyAction() = 0;
    /// Safe on an action that was never applied.
    virtual void RemoveAction() = 0;

    void CheatApplyAction() { ApplyAction(); }
};

using ActionTemplates = std::vector<Ref<SelectableUpgradeAction>>;

/// Instantiates each template into the scene and applies it, skipping empty entries. Returns the instances.
std::vector<Ref<SelectableUpgradeAction>> ApplyActions(Container& container, const ActionTemplates& templates);

/// An action on every item of a storage, also those that are added while it holds.
template <class T>
class ItemsStorageSelectableUpgradeAction : public SelectableUpgradeAction {
public:
    void ApplyAction() override {
        for (const Ref<T>& item : std::vector(itemsStorage().items())) ApplyToItem(item);
        itemsStorage().onItemAdded.On(this, &ItemsStorageSelectableUpgradeAction::ApplyToItem);
    }

    void RemoveAction() override {
        itemsStorage().onItemAdded.Off(this, &ItemsStorageSelectableUpgradeAction::ApplyToItem);
        for (const Ref<T>& item : std::vector(itemsStorage().items())) RemoveFromItem(item);
    }

protected:
    virtual ItemsStorage<T>& itemsStorage() const = 0;
    virtual void ApplyToItem(Ref<T> item) = 0;
    virtual void RemoveFromItem(Ref<T> item) = 0;
};

/// Does nothing, for data that needs an action and wants no effect.
class DumbSelectableUpgradeAction : public SelectableUpgradeAction {
public:
    void ApplyAction() override {}
    void RemoveAction() override {}
};

}  // namespace GameCore
