#pragma once

#include "engine/ui/Slider.h"
#include "framework/Framework.h"

namespace Vormex {

class MixerVolume;

/// Ties a slider to MixerVolume's sound or music volume.
class VolumeChangeSlider : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Construct() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<MixerVolume> MixerInCharge() const;
    void OnValueChanged(float value);

    Ref<Slider> _slider;
    bool _sounds = false;
    bool _music = false;
    Injected<MixerVolume> mixerVolume{this};
};

}  // namespace Vormex
