#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Game.h"

namespace GameCore {

/// One cell of a reel: the picture of a config, which blurs with speed.
template <class T>
class RollPointView : public InjectableMono {
public:
    void Describe(Fields& fields) override {
        fields.Required("image", _image);
        fields.Required("imageBlink", _imageBlink);
        fields.Optional("maxMotionBlur", _maxMotionBlur).Within(0, 1);
    }

    Ref<T> config() const { return _config; }
    Ref<Image> image() const { return _image; }
    /// Its place in the strip.
    int index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    void SetConfig(Ref<T> config, Ref<Sprite> icon) {
        _config = config;
        _image->SetEnabled(config && icon);
        _image->sprite = icon;
        OnSetConfig(config);
    }

    /// An image without a material stays sharp.
    void ApplyMotionBlur(float percentage) {
        if (_image->material) {
            // The image starts with a material that all cells share.
            if (!_ownMaterial) _ownMaterial = _image->material->Clone();
            _ownMaterial->floats["_BlurStrength"] = Clamp01(percentage) * _maxMotionBlur;
            _image->material = _ownMaterial.get();
        }
        OnApplyMotionBlur(percentage);
    }

    /// From full blur to none; empty for an image without a material.
    Tween MotionBlurFadeTween(float duration) {
        if (!_image->material) return {};
        return Tween::Value(this, 1, 0, duration, [this](float percentage) { ApplyMotionBlur(percentage); });
    }

    void PlayBlinkEffect() {
        constexpr float PeakScale = 1.25f;
        constexpr float PeakAlpha = 0.75f;
        constexpr float SecondsEachWay = 0.1f;
        _imageBlink->sprite = _image->sprite;
        Tween::Sequence(this)
            .AppendCallback([this] { _imageBlink->GetObject()->SetActive(true); })
            .Append(Tween::Scale(GetObject(), PeakScale, SecondsEachWay))
            .Join(UiTween::Fade(_imageBlink, PeakAlpha, SecondsEachWay))
            .Append(Tween::Scale(GetObject(), 1, SecondsEachWay))
            .Join(UiTween::Fade(_imageBlink, 0, SecondsEachWay))
            .AppendCallback([this] { _imageBlink->GetObject()->SetActive(false); })
            .Unscaled(isIndependentUpdate());
    }

protected:
    void OnInject() override {
        if (!_config) _image->SetEnabled(false);
    }

    virtual bool isIndependentUpdate() const { return false; }
    virtual void OnSetConfig(Ref<T> /*config*/) {}
    virtual void OnApplyMotionBlur(float /*percentage*/) {}

    Ref<Image> _image;

private:
    Ref<Image> _imageBlink;
    float _maxMotionBlur = 1;
    Ref<T> _config;
    int _index = 0;
    std::unique_ptr<Material> _ownMaterial;
};

}  // namespace GameCore
