#pragma once

#include "framework/sound/SoundItem.h"

namespace Vormex {

/// Gives the SoundItem on its object a slightly different pitch for every play.
class SoundItemPitchRandomizer : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnCreate() override;
    void OnInjectComplete() override;
    Listeners GetListeners() override;

private:
    SignalHandle ListenForPlays();
    void RollPitch();

    float _randomPercent = 0.1f;
    OnSelf<SoundItem> _soundItem{this};
    std::optional<float> _basePitch;
};

}  // namespace Vormex
