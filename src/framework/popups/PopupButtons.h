#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopupStorage.h"

namespace Vormex {

/// Shows the popup of a given id when its button is clicked.
class OpenPopupButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    std::string _id;
    Injected<PopupStorage> popupStorage{this};
    InChildren<Button> _button{this};
};

/// Hides the popup it stands in, and shrinks away while that popup may not be hidden.
class ClosePopupButton : public Component {
public:
    void Check(const Checker& check) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void OnHideBlock();
    void OnHideUnblock();
    void SetUsable(bool usable);

    OnSelf<Button> _button{this};
    InParents<BasePopup> _popup{this};
    Tween _hideTween;
};

}  // namespace Vormex
