/*
 * Enlarges an object a step with each bounce, up to a limit, and eases it back frame by frame. A
 * Bouncer picks the target, drives its own BounceData and passes the bounce on to linked bouncers,
 * which use their own settings.
 */
#include "framework/effects/Bouncer.h"

namespace Vormex {

REGISTER_TYPE(Bouncer);

void BounceData::Bounce(float iterationScale, float maxScale) {
    if (!Enabled) return;
    _maxScale = maxScale;
    // With steps of 0.2 and a limit of 0.5, three quick bounces give 0.5 rather than 0.6, a scale
    // of 1.5.
    _additionalScale = Clamp(_additionalScale + iterationScale, 0, maxScale);
    Target->SetLocalScale(1 + _additionalScale);
}

void BounceData::OnUpdate(float iterationScale, float decreaseSpeed) {
    if (_additionalScale > 0) Decay(iterationScale, decreaseSpeed);
}

void BounceData::Decay(float iterationScale, float decreaseSpeed) {
    // At 0.02 seconds and a speed of 5 the share is 0.1: a scale of 1.5 eases to 1.45, and with a
    // step of 0.2 the extra drops by 0.02.
    const float share = Time::Delta() * decreaseSpeed;
    Target->SetLocalScale(Lerp(Target->LocalScale(), Vec3(1), share));
    _additionalScale = Clamp(_additionalScale - share * iterationScale, 0, _maxScale);
}

void Bouncer::Describe(Fields& fields) {
    fields.Optional("targetTransform", _targetTransform);
    fields.Optional("rectTransform", _rectTransform);
    fields.Optional("rect", _rect);
    fields.Required("iterationScale", _iterationScale).AtLeast(0);
    fields.Required("maxScale", _maxScale).AtLeast(0);
    fields.Required("zoomOutSpeed", _zoomOutSpeed).AtLeast(0);
    fields.Optional("linkedBouncer", _linkedBouncer);
    fields.Operation("Bounce", [this] { Bounce(); });
}

void Bouncer::Check(const Checker& check) {
    check.That(bool(Target()), "a Bouncer needs a \"targetTransform\", or \"rect\" and a \"rectTransform\"");
    // Bounce calls the linked bouncers in turn, so a loop would recurse without end.
    check.That(!LinksLoop({}), "the linked bouncers form a loop");
}

void Bouncer::Bounce() {
    _bounce.Target = Target();
    _bounce.Bounce(_iterationScale, _maxScale);
    for (const Ref<Bouncer>& linked : _linkedBouncer) {
        if (linked) linked->Bounce();
    }
}

void Bouncer::OnFrame() {
    _bounce.Target = Target();
    if (!_bounce.Target) return;
    const Vec3 scale = _bounce.Target->LocalScale();
    // Goes by the visible scale, which can still be above 1 when the stored extra has reached 0.
    if (scale.x > 1 && scale.y > 1) _bounce.Decay(_iterationScale, _zoomOutSpeed);
}

Ref<SceneObject> Bouncer::Target() const {
    if (!_rect) return _targetTransform;
    return _rectTransform ? _rectTransform->GetObject() : nullptr;
}

// The path is copied for each branch, so two links that meet at one bouncer are no loop; only
// meeting itself on the way down is.
bool Bouncer::LinksLoop(std::vector<const Bouncer*> path) const {
    if (std::ranges::count(path, this) > 0) return true;
    path.push_back(this);
    return std::ranges::any_of(_linkedBouncer, [&](const Ref<Bouncer>& linked) { return linked->LinksLoop(path); });
}

}  // namespace Vormex
