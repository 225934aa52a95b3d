/*
 * Turns a class name into its asset path: "RankSettings" is looked up at "Settings/RankSettings".
 */
#include "framework/configs/Settings.h"

#include "engine/assets/Assets.h"

namespace Vormex {

Ref<SettingsBase> SettingsBase::Load(std::string_view className) {
    return Run::Get<Assets>().LoadIfPresent<SettingsBase>("Settings/" + std::string(className));
}

}  // namespace Vormex
