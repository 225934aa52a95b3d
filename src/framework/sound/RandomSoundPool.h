#pragma once

#include "framework/sound/SoundPool.h"

namespace Vormex {

/// A sound pool that picks one of its clips for every play.
class RandomSoundPool : public SoundPool {
public:
    void Describe(Fields& fields) override;
    Ref<SoundItem> Get() override;

protected:
    bool picksClips() const override { return true; }

private:
    std::vector<Ref<AudioClip>> _soundClips;
};

}  // namespace Vormex
