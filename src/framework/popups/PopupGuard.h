#pragma once

#include "framework/popups/BasePopup.h"

namespace Vormex {

/// Keeps another popup hidden while the popup on its own object is shown, and brings it back afterwards.
class PopupGuard : public Component {
protected:
    void Construct() override;
    virtual Ref<BasePopup> GetPopupToGuardFrom() = 0;

private:
    void OnShowStarted();
    void OnHideCompleted();

    OnSelf<BasePopup> _popup{this};
    bool _previouslyShown = false;
};

}  // namespace Vormex
