#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Image;
class RectTransform;

/// A value between two limits, shown by a fill and perhaps a handle; when interactable, a finger sets it.
class Slider : public Control {
public:
    /// Most sliders are bars that only show something.
    Slider() { interactable = false; }

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;
    bool CatchesTouches() const override { return interactable; }

    float Value() const { return _value; }
    /// Clamps, and raises onValueChanged when the value changed.
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }

    Event<float> onValueChanged;

protected:
    void OnBuilt() override;
    void OnPress(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;

private:
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace Engine
