#pragma once

#include "engine/render/VirtualCamera.h"
#include "game/Game.h"

namespace Vormex {
class ParticlePool;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

class LevelStartManager;
class PlayerView;
class RoomView;
class RoomsManager;
class SpecialRoomAppearedView;

/// Shows off a special room that is placed during play: the camera goes there while its decorations pop in.
class SpecialRoomAppearedFx : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void ShowSpecialRoomAppeared(Ref<RoomView> room);

protected:
    Listeners GetListeners() override;

private:
    void OnRoomSpawned(Ref<RoomView> room);
    void LookAt(Ref<RoomView> room);
    void Reveal(Ref<RoomView> room);

    Ref<VirtualCamera> _camera;
    Ref<ParticlePool> _appearItemsVfxPool;
    Ref<SoundPool> _appearSoundPool;
    float _delay = 0;
    float _durationMove = 0;
    float _durationStay = 0;
    float _durationReturn = 0;
    Injected<LevelStartManager> levelStartManager{this};
    Injected<PlayerView> playerView{this};
    Injected<SpecialRoomAppearedView> specialRoomAppearedView{this};
    InParents<RoomsManager> roomsManager{this};
};

}  // namespace GameCore
