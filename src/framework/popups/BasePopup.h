#pragma once

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "framework/Framework.h"
#include "framework/locks/Blocker.h"

namespace Vormex {

class PopupStorage;

/// A modal panel over a dimming overlay, which fades in and out and announces each phase.
class BasePopup : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    virtual std::string id() const = 0;
    /// False from the start of a show to the start of the next hide.
    bool isHidden() const { return _isHidden; }
    /// Hidden, and no longer fading out.
    bool isFullyHidden() const { return _isHidden && !_content->IsActiveSelf(); }

    virtual void Show();
    virtual void Hide();
    /// Shows at once, without the start of a show.
    void ShowInternal();
    /// Hides at once, and leaves isHidden as it is.
    void ForceHide();
    /// Puts the popup into the pose that a show starts from, without any signal.
    void Init();

    InjectedIfBound<PopupStorage> popupStorage{this};
    /// Whether the fades go on while the game is paused.
    bool isIndependentTweensUpdate = false;
    Blocker showBlocker;
    Blocker hideBlocker;
    TheSignal<> showStarted;
    TheSignal<> showCompleted;
    TheSignal<> hideStarted;
    TheSignal<> hideCompleted;

protected:
    /// Joins the popups of its context, where PopupOf and the popup buttons find it.
    void Register(const Container& context) override;
    void OnInject() override;

    virtual void InitPrepare() {}
    virtual void OnShowStart() {}
    virtual void OnShowComplete() {}
    virtual void OnHideStart() {}
    virtual void OnHideComplete() {}

private:
    void SetVisible(bool visible);
    void CompleteShow();
    void CompleteHide();

    Ref<SceneObject> _content;
    Ref<CanvasGroup> _overlay;
    Ref<CanvasGroup> _graphic;
    bool _punchZoom = true;
    bool _isHidden = true;
};

/// A popup that is known by the name of its class.
class TypePopup : public BasePopup {
public:
    std::string id() const override { return ClassName(); }
};

/// A popup with no behaviour of its own, known by the id in its data.
class DefaultPopup : public BasePopup {
public:
    void Describe(Fields& fields) override;
    std::string id() const override { return _id; }

private:
    std::string _id;
};

/// The popup that holds the volume sliders and the haptics toggle.
class SettingsPopUp : public TypePopup {};

}  // namespace Vormex
