#include "game/talents/TalentModel.h"

#include "framework/configs/Tuning.h"

namespace GameCore {

TalentModel::TalentModel(Ref<TalentConfig> talentConfig)
    : config(talentConfig),
      // The highest maximum that the data may give, not this one's: a lower one is a change of balance, not damage.
      _countProperty(talentConfig->id, SaveFile(), 0, {0, Tuning::MostTimes}) {}

void TalentModel::Upgrade() {
    _countProperty.SetValue(count() + 1);
    onUpgrade.Dispatch(this);
}

const std::string& TalentModel::GetDescription(int level) const {
    return config->descriptions[std::clamp(level, 1, ArrayExtensions::Count(config->descriptions)) - 1];
}

}  // namespace GameCore
