#pragma once

#include "game/Game.h"

namespace GameCore {

class PlayerView;

/// A part of the character, which finds the character among its parents.
class PlayerModule : public InjectableMono {
public:
    void Check(const Checker& check) override;
    Ref<PlayerView> player() const;

private:
    InParents<PlayerView> _player{this};
};

/// A part of the character that only shows or sounds what happens to it.
class PlayerFx : public PlayerModule {};

}  // namespace GameCore
