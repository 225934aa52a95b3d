#pragma once

#include "game/talents/TalentModel.h"

namespace GameCore {

/// Holds the model of every talent, and sees to it that a drawn talent is granted even if the game is killed first.
class TalentsManager : public InjectableMono {
public:
    void Check(const Checker& check) override;

    /// In the order of the talents group.
    std::vector<Ref<TalentModel>> models() const;
    std::vector<Ref<TalentModel>> growableModels() const;
    /// Empty for a talent that is not in the group.
    Ref<TalentModel> GetModel(Ref<TalentConfig> config) const { return Find(config->id); }
    void UpgradeTalent(Ref<TalentConfig> config) { GetModel(config)->Upgrade(); }

    /// Saves that the talent is owed a level. It is granted by GrantReserved, or else when the next scene loads.
    void Reserve(Ref<TalentModel> model);
    void GrantReserved();

protected:
    void OnInject() override;

private:
    Ref<TalentModel> Find(const std::string& id) const;

    std::vector<std::unique_ptr<TalentModel>> _models;
    std::optional<TheSaveProperty<std::string>> _reservedId;
};

}  // namespace GameCore
