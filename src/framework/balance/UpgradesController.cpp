/*
 * Keeps one controller for the run and shares one model per upgrade id, so a level raised through
 * one user is seen by the others.
 */
#include "framework/balance/UpgradesController.h"

namespace Vormex {

REGISTER_TYPE(UpgradesController);
REGISTER_TYPE(UpgradesInstaller);

Ref<UpgradesController> UpgradesController::instance() {
    return Run::Get<Ref<UpgradesController>>();
}

void UpgradesController::Describe(Fields& fields) {
    fields.Required("collection", _collection);
}

void UpgradesController::OnCreate() {
    // Returns before registering, so the first controller stays the instance; the whole object of
    // the later one goes.
    if (instance()) return Destroy(Ref(GetObject()));
    Run::Get<Ref<UpgradesController>>() = this;
    KeepAcrossScenes(GetObject());
}

Ref<Upgrade> UpgradesController::GetConfig(const std::string& id) const {
    for (const Ref<Upgrade>& upgrade : upgrades()) {
        if (upgrade->id == id) return upgrade;
    }
    return {};
}

Ref<UpgradeModel> UpgradesController::GetModel(const std::string& id) {
    // Built in place on first request. Map entries do not move when others are added, so the
    // pointer handed out below stays good.
    if (!_models.contains(id)) _models.try_emplace(id, GetConfig(id));
    return &_models.at(id);
}

void UpgradesInstaller::InstallBindings(Container& container) {
    // Installers run before creation hooks, so a controller in this very context is not the instance yet.
    const Ref<UpgradesController> existing = UpgradesController::instance();
    // Climbs to the topmost object, so the search covers the whole tree.
    SceneObject* context = GetObject();
    while (context->Parent()) context = context->Parent();
    container.BindInstance(existing ? existing : context->FindInChildren<UpgradesController>());
}

}  // namespace Vormex
