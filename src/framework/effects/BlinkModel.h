#pragma once

#include "engine/render/MeshRenderer.h"
#include "framework/Framework.h"
#include "framework/updates/Updatable.h"

namespace Vormex {

/// One renderer's share of a blink: its own copy of the blink material, and the fade of that copy's alpha.
class BlinkModel : public Object, public IUpdatable {
public:
    /// Appends the material to the renderer, invisible for now.
    BlinkModel(Ref<MeshRenderer> renderer, Ref<Material> blinkMaterial);

    /// With a fade of 0 seconds the alpha jumps between the two ends of the range.
    void SetLook(Vec2 alphaRange, float fadeDuration);
    bool IsFadeActivated() const { return _isFadeActivated; }

    void Apply();
    void Remove(bool skipFade = false);

    void OnSystemUpdate(float deltaTime) override;

private:
    bool CanBlink() const;
    void StartFade(float from, float to);
    void EndFade();
    void SetAlpha(float alpha);

    Ref<MeshRenderer> _renderer;
    Ref<Material> _blinkMaterial;
    Vec2 _alphaRange{0};
    float _fadeDuration = 0;
    bool _blinkApplied = false;
    bool _isFadeActivated = false;
    float _alpha = 0;
    float _endAlpha = 0;
    float _alphaPerSecond = 0;
};

}  // namespace Vormex
