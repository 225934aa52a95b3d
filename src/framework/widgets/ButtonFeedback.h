#pragma once

#include "framework/widgets/ButtonListener.h"

namespace Vormex {

class ClickSoundPool;
class IHapticService;
class SoundPool;

/// Answers a click with a haptic tap, the click sound and a punch of the button's scale.
class ButtonClickZoom : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    float _punchMultiplayer = 1;
    bool _haptic = true;
    bool _sound = true;
    bool _isIndependentUpdate = false;
    InjectedIfBound<IHapticService> hapticService{this};
    InjectedIfBound<ClickSoundPool> clickSoundPool{this};
};

/// Answers a click with a sound of its own.
class ButtonClickSound : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    Ref<SoundPool> _soundPool;
};

}  // namespace Vormex
