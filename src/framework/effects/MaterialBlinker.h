#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "framework/effects/BlinkModel.h"

namespace Vormex {

/// Flashes a whole figure by laying a material over each of its renderers and raising that material's alpha.
class MaterialBlinker : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void Blink(int loops = 1);
    void StopBlinking();
    void SetRenderers(std::vector<Ref<MeshRenderer>> renderers);

    /// Both lists are made on first use.
    const std::vector<std::unique_ptr<BlinkModel>>& GetBlinkModels();
    const std::vector<Ref<MeshRenderer>>& GetAttackedRenderers();

private:
    void ApplyBlink();
    void RemoveBlink();

    Ref<SceneObject> _renderersParent;
    Ref<Material> _blinkMaterial;
    std::vector<Ref<MeshRenderer>> _attachedRenderers;
    float _blinkDelay = 0;
    float _blinkEffectDuration = 0;
    bool _externRenderers = false;
    bool _smoothFade = false;
    float _fadeDuration = 0.15f;
    Vec2 _alphaRange{0, 1};
    std::vector<std::unique_ptr<BlinkModel>> _blinkModels;
};

}  // namespace Vormex
