/*
 * Builds a model for each configured talent and carries a draw through two steps: Reserve writes
 * the talent's id to disk at once, and GrantReserved later clears it and raises the level.
 * Injection ends with a grant, which settles a reservation left from before.
 */
#include "game/talents/TalentsManager.h"

#include "game/talents/TalentsSettings.h"

namespace GameCore {

REGISTER_TYPE(TalentsManager);

void TalentsManager::Check(const Checker& check) {
    TalentsSettings::Require(check);
}

void TalentsManager::OnInject() {
    for (const Ref<TalentConfig>& config : *TalentsSettings::data()->talentsGroup) {
        _models.push_back(std::make_unique<TalentModel>(config));
    }
    // Without auto-store a changed id is not written by itself: Reserve stores it explicitly,
    // while GrantReserved leaves it to the write of the level.
    _reservedId.emplace(TalentModel::ReservedKey, TalentModel::SaveFile(), "").SetAutoStore(false);
    // Must follow the loop above, since the saved id is looked up among the models.
    GrantReserved();
}

std::vector<Ref<TalentModel>> TalentsManager::models() const {
    std::vector<Ref<TalentModel>> all;
    for (const auto& model : _models) all.emplace_back(model.get());
    return all;
}

std::vector<Ref<TalentModel>> TalentsManager::growableModels() const {
    std::vector<Ref<TalentModel>> growable = models();
    std::erase_if(growable, [](const Ref<TalentModel>& model) { return !model->canGrow(); });
    return growable;
}

Ref<TalentModel> TalentsManager::Find(const std::string& id) const {
    const auto found = std::ranges::find(_models, id, &TalentModel::id);
    return found == _models.end() ? nullptr : found->get();
}

void TalentsManager::Reserve(Ref<TalentModel> model) {
    _reservedId->SetValue(model->id());
    _reservedId->Store();
}

void TalentsManager::GrantReserved() {
    const Ref<TalentModel> model = Find(_reservedId->value());
    if (!model) return;
    // The two share a file, so the new level and the end of the reservation reach the disk in one write.
    _reservedId->SetValue("");
    // A talent already at its maximum can be reserved when nothing else is left to draw; its
    // reservation ends without a level.
    if (model->canGrow()) model->Upgrade();
}

}  // namespace GameCore
