#pragma once

#include "engine/tween/Tween.h"
#include "framework/views/View.h"

namespace Vormex {

/// A fragment that comes and goes by a tween; each one stops the one before.
class TweenViewFragment : public ViewFragment {
public:
    void Describe(Fields& fields) override;

    void Show() override { Play(OnShow().Ease(inEase())); }
    void Hide() override { Play(OnHide().Ease(outEase())); }

    float inDuration() const { return _sameValues ? _duration : _inDuration; }
    Ease inEase() const { return _sameValues ? _ease : _inEase; }
    float outDuration() const { return _sameValues ? _duration : _outDuration; }
    Ease outEase() const { return _sameValues ? _ease : _outEase; }

protected:
    virtual Tween OnShow() = 0;
    virtual Tween OnHide() = 0;

private:
    void Play(Tween tween);

    bool _sameValues = false;
    float _duration = 0;
    Ease _ease = DefaultEase;
    float _inDuration = 0;
    Ease _inEase = Ease::OutBack;
    float _outDuration = 0;
    Ease _outEase = Ease::InBack;
    Tween _running;
};

/// A fragment that grows to full size and shrinks to nothing.
class ZoomViewFragment : public TweenViewFragment {
protected:
    Tween OnShow() override { return Tween::Scale(GetObject(), 1, inDuration()); }
    Tween OnHide() override { return Tween::Scale(GetObject(), 0, outDuration()); }
};

}  // namespace Vormex
