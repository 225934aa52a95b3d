#pragma once

#include "framework/popups/BasePopup.h"

namespace Vormex {

class PauseController;

/// Keeps the game paused while the popup on its object is shown.
class PopupTimerPauser : public InjectableMono {
public:
    void Check(const Checker& check) override;
    Ref<BasePopup> basePopup() const { return GetObject()->Find<BasePopup>(); }

protected:
    Listeners GetListeners() override;

private:
    Injected<PauseController> pauseController{this};
};

}  // namespace Vormex
