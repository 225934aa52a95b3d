/*
 * Blinks a set of renderers through a looping tween sequence that applies and removes a BlinkModel
 * on each. The models are built on first need and kept until SetRenderers replaces them, and they
 * take the range and fade duration at that moment.
 */
#include "framework/effects/MaterialBlinker.h"

#include "engine/tween/Tween.h"

namespace Vormex {

REGISTER_TYPE(MaterialBlinker);

void MaterialBlinker::Describe(Fields& fields) {
    fields.Optional("renderersParent", _renderersParent);
    fields.Required("blinkMaterial", _blinkMaterial);
    fields.Optional("attachedRenderers", _attachedRenderers);
    fields.Optional("blinkDelay", _blinkDelay).AtLeast(0);
    fields.Optional("blinkEffectDuration", _blinkEffectDuration).AtLeast(0);
    fields.Optional("externRenderers", _externRenderers);
    fields.Optional("smoothFade", _smoothFade);
    fields.Optional("fadeDuration", _fadeDuration).Positive();
    fields.Optional("alphaRange", _alphaRange);
}

void MaterialBlinker::Check(const Checker& check) {
    check.That(_externRenderers || _renderersParent || !_attachedRenderers.empty(),
               "a MaterialBlinker needs a \"renderersParent\" or its renderers");
    // BlinkModel clamps its alpha between x and y, which needs them in this order.
    check.That(_alphaRange.x <= _alphaRange.y, "\"alphaRange\" must give the lower limit first");
}

void MaterialBlinker::Blink(int loops) {
    // Ends a running sequence first, so that two never overlap. With an effect of 0.1 seconds and
    // a delay of 0.2, three loops take 0.9 seconds.
    StopBlinking();
    Tween::Sequence(this)
        .AppendCallback([this] { ApplyBlink(); })
        .AppendInterval(_blinkEffectDuration)
        .AppendCallback([this] { RemoveBlink(); })
        .AppendInterval(_blinkDelay)
        .Loops(loops)
        .Id(this);
}

void MaterialBlinker::StopBlinking() {
    // Killing the sequence may drop its own removal step, so the blink is taken off here. The fade
    // out still plays, as the update system drives it and not the tween.
    RemoveBlink();
    Tween::Kill(this);
}

void MaterialBlinker::SetRenderers(std::vector<Ref<MeshRenderer>> renderers) {
    // Skips the fade because the models are destroyed on the next line and could not finish it.
    for (const auto& model : _blinkModels) model->Remove(true);
    _blinkModels.clear();
    _attachedRenderers = std::move(renderers);
    GetBlinkModels();
}

const std::vector<std::unique_ptr<BlinkModel>>& MaterialBlinker::GetBlinkModels() {
    // Empty counts as not built yet, so while no renderer is found each call looks again.
    if (!_blinkModels.empty()) return _blinkModels;
    for (const Ref<MeshRenderer>& renderer : GetAttackedRenderers()) {
        if (!renderer) continue;
        BlinkModel& model = *_blinkModels.emplace_back(std::make_unique<BlinkModel>(renderer, _blinkMaterial));
        // A duration of 0 makes the alpha jump, which is how smoothFade is turned off.
        model.SetLook(_alphaRange, _smoothFade ? _fadeDuration : 0);
    }
    return _blinkModels;
}

const std::vector<Ref<MeshRenderer>>& MaterialBlinker::GetAttackedRenderers() {
    // Extern renderers come from outside and are not searched for, even when the list is empty.
    // Otherwise the first search fills the list, and renderers enabled later are not picked up.
    if (_externRenderers || !_attachedRenderers.empty()) return _attachedRenderers;
    for (const Ref<MeshRenderer>& renderer : _renderersParent->FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled() && !renderer->Materials().empty()) _attachedRenderers.push_back(renderer);
    }
    return _attachedRenderers;
}

void MaterialBlinker::ApplyBlink() {
    for (const auto& model : GetBlinkModels()) model->Apply();
}

void MaterialBlinker::RemoveBlink() {
    // Builds the models if there are none, so even a StopBlinking before the first blink adds the
    // materials.
    for (const auto& model : GetBlinkModels()) model->Remove();
}

}  // namespace Vormex
