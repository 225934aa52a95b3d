#pragma once

#include "framework/sound/SoundItem.h"

namespace Vormex {

/// The scene's music, for those who fade it.
class BackgroundMusic : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<SoundItem> soundItem() const { return _soundItem; }

private:
    Ref<SoundItem> _soundItem;
};

}  // namespace Vormex
