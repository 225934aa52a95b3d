#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "framework/Framework.h"
#include "framework/locks/Blocker.h"

namespace Vormex {

class HudItem;

/// Fades all of its items out together, for as long as any sender wants them hidden.
class Hud : public Component {
public:
    void Add(Ref<HudItem> item);
    void Hide(Identity sender);
    void Show(Identity sender);
    bool isHide() const { return _isHide; }

private:
    void FadeItems(float alpha);

    std::vector<Ref<HudItem>> _items;
    Blocker _showBlocker;
    bool _isHide = false;
};

/// Makes the canvas group on its object a part of the HUD.
class HudItem : public Component {
public:
    void Check(const Checker& check) override;
    Ref<CanvasGroup> canvasGroup() const { return _canvasGroup; }

protected:
    void Construct() override { hud->Add(this); }

private:
    Injected<Hud> hud{this};
    OnSelf<CanvasGroup> _canvasGroup{this};
};

}  // namespace Vormex
