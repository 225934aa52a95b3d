/*
 * Lays a blink material over a renderer's own and fades its alpha. Apply and Remove each start a
 * fade, the update system advances it, and EndFade leaves the updates again.
 */
#include "framework/effects/BlinkModel.h"

#include "framework/updates/UpdateSystem.h"

namespace Vormex {

BlinkModel::BlinkModel(Ref<MeshRenderer> renderer, Ref<Material> blinkMaterial) : _renderer(renderer) {
    std::vector<Ref<Material>> materials = renderer->Materials();
    materials.push_back(blinkMaterial);
    renderer->SetMaterials(materials);
    // The appended material is the last, hence size - 1.
    _blinkMaterial = renderer->OwnMaterial(materials.size() - 1);
    SetAlpha(0);
}

void BlinkModel::SetLook(Vec2 alphaRange, float fadeDuration) {
    _alphaRange = alphaRange;
    _fadeDuration = fadeDuration;
}

void BlinkModel::Apply() {
    if (!CanBlink() || _blinkApplied) return;
    _blinkApplied = true;
    StartFade(_alphaRange.x, _alphaRange.y);
}

void BlinkModel::Remove(bool skipFade) {
    if (!CanBlink()) return;
    // The exchange lets a repeated Remove start no second fade, while skipFade can still end one
    // that is running.
    if (std::exchange(_blinkApplied, false)) StartFade(_alphaRange.y, _alphaRange.x);
    if (skipFade && _isFadeActivated) EndFade();
}

void BlinkModel::OnSystemUpdate(float deltaTime) {
    // From 0 to 0.5 in 0.25 seconds is 2 a second. The clamp keeps a long frame from overshooting,
    // so the end is met.
    SetAlpha(Clamp(_alpha + _alphaPerSecond * deltaTime, _alphaRange.x, _alphaRange.y));
    if (Approximately(_alpha, _endAlpha)) EndFade();
}

bool BlinkModel::CanBlink() const {
    return _renderer && !_renderer->Materials().empty();
}

void BlinkModel::StartFade(float from, float to) {
    _endAlpha = to;
    // Must come before the division below, which a duration of 0 would break.
    if (_fadeDuration <= 0) return EndFade();
    SetAlpha(from);
    _alphaPerSecond = (to - from) / _fadeDuration;
    _isFadeActivated = true;
    UpdateSystem::StartUpdate(this);
}

void BlinkModel::EndFade() {
    SetAlpha(_endAlpha);
    _isFadeActivated = false;
    UpdateSystem::StopUpdate(this);
}

void BlinkModel::SetAlpha(float alpha) {
    _alpha = alpha;
    if (_blinkMaterial) _blinkMaterial->color.a = alpha;
}

}  // namespace Vormex
