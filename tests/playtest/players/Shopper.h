#pragma once

#include "tests/playtest/senses/SceneReader.h"

namespace GameCore {
class ItemStandView;
class SelectableUpgradeView;
}  // namespace GameCore

/// What a sensible player takes of what is on offer. It judges by what the offers show, never by their names.
namespace Playtest::Shopper {

/// The affordable stand that helps most; empty when none helps, unless one must be taken.
Ref<ItemStandView> ChooseStand(const SceneReader& scene, std::vector<Ref<ItemStandView>> stands, bool mustTakeOne);

/// One of the rarest affordable cards; empty when none is affordable.
Ref<SelectableUpgradeView> ChooseCard(const SceneReader& scene, std::vector<Ref<SelectableUpgradeView>> cards,
                                      RandomSource& random);

}  // namespace Playtest::Shopper
