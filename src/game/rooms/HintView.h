#pragma once

#include "game/Game.h"

namespace GameCore {

class RoomView;

/// A room's floating hint: pops in when the room starts and away when it ends.
class HintView : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

protected:
    void OnInjectComplete() override;
    Listeners GetListeners() override;

private:
    Ref<SceneObject> _visible;
    InParents<RoomView> _room{this};
};

}  // namespace GameCore
