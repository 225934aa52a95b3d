#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Vormex {
class SoundItem;
}

namespace GameCore {

class RoomsManager;

/// A slot's way out: a barrier that sinks when the room is done and rises again behind the character.
class ExitDoorView : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    bool isOpen() const { return _isOpen; }
    Ref<Collider> closeCollider() const { return _closeCollider; }

    void Open();
    void Close();

    Injected<RoomsManager> roomsManager{this};
    TheSignal<> onOpen;
    TheSignal<> onClosed;

protected:
    void OnInject() override;

private:
    void SetOpen(bool open);

    Ref<Collider> _closeCollider;
    Ref<SceneObject> _visual;
    bool _isOpen = false;
    Tween _visualTween;
};

/// Plays a sound when the door above it opens.
class ExitDoorViewOpenFx : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    Listeners GetListeners() override;

private:
    void OnDoorOpened();

    Ref<SoundItem> _soundItem;
    InParents<ExitDoorView> _door{this};
};

}  // namespace GameCore
