#pragma once

#include "framework/configs/DataConfig.h"
#include "game/actions/SelectableUpgradeAction.h"

namespace GameCore {

enum class RoomEffectType { Positive, Negative };

/// One line of a variant: a boon or a curse, and the actions behind it.
struct RoomEffectData {
    void Describe(Fields& fields);

    RoomEffectType type = RoomEffectType::Positive;
    std::string description;
    ActionTemplates actions;
};

/// A set of effects that is picked as a whole and holds for one battle.
struct RoomEffectsVariant {
    void Describe(Fields& fields);

    std::vector<RoomEffectData> effects;
};

using RoomEffectsVariantRef = std::shared_ptr<RoomEffectsVariant>;

/// The variants that a room's effects stand offers.
class RoomEffectsConfig : public DataConfig {
public:
    void Describe(Fields& fields) override;

    std::vector<RoomEffectsVariantRef> variants;
};

}  // namespace GameCore
