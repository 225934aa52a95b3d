#include "game/talents/TalentModel.h"

namespace GameCore {

TalentModel::TalentModel(Ref<TalentConfig> talentConfig)
    : config(talentConfig),
      _countProperty(talentConfig->id, SaveFile(), 0, {0, static_cast<double>(talentConfig->maxLevel())}) {}

void TalentModel::Upgrade() {
    _countProperty.SetValue(count() + 1);
    onUpgrade.Dispatch(this);
}

const std::string& TalentModel::GetDescription(int level) const {
    return config->descriptions[std::clamp(level, 1, ArrayExtensions::Count(config->descriptions)) - 1];
}

}  // namespace GameCore
