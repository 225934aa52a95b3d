#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "framework/popups/PopupStorage.h"
#include "framework/widgets/ButtonListener.h"

namespace Vormex {

/// Shows the popup of a given id when the button on or below its object is clicked.
class OpenPopupButton : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    Ref<Button> button() const override { return _button; }
    void OnClick() override;

private:
    std::string _id;
    Injected<PopupStorage> popupStorage{this};
    InChildren<Button> _button{this};
};

/// Hides the popup it stands in, and shrinks away while that popup may not be hidden.
class ClosePopupButton : public ButtonListener {
public:
    void Check(const Checker& check) override;
    void OnClick() override { _popup->Hide(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHideBlock() { SetUsable(false); }
    void OnHideUnblock() { SetUsable(true); }
    void SetUsable(bool usable);

    InParents<BasePopup> _popup{this};
    Listeners _blockerListeners;
    Tween _hideTween;
};

}  // namespace Vormex
