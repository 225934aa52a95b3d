#pragma once

#include "tests/playtest/players/Errands.h"
#include "tests/playtest/senses/Buttons.h"

/// Which button a player presses. Each of these is empty while there is none to press.
namespace Playtest::Choices {

/// In the menu, which the player leaves by moving once it has no use for it.
Ref<Button> InMenu(const SceneReader& scene, Ambition ambition);

/// In any popup but a stand's, which is answered by taking the item or by walking on.
Ref<Button> InPopup(const SceneReader& scene, Ref<BasePopup> popup, Ambition ambition, RandomSource& random);

/// The one that takes a stand's item.
Ref<Button> AtStand(Ref<BasePopup> popup);

}  // namespace Playtest::Choices
