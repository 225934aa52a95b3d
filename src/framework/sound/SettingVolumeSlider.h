#pragma once

#include "engine/ui/Slider.h"
#include "framework/Framework.h"

namespace Vormex {

class SoundManager;

/// Ties a slider to one of SoundManager's settings.
class SettingVolumeSlider : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;

    void OnEnable() override;
    void OnDisable() override;

    Injected<SoundManager> soundManager{this};

private:
    Ref<Slider> _slider;
};

/// The slider of the music volume.
class MusicVolumeSlider : public SettingVolumeSlider {
protected:
    float GetVolume() const override;
    void SetVolume(float volume) override;
};

/// The slider of the effects' volume.
class SoundsVolumeSlider : public SettingVolumeSlider {
protected:
    float GetVolume() const override;
    void SetVolume(float volume) override;
};

}  // namespace Vormex
