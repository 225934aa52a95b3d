#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

enum class CanvasSpace { Screen, World };

/// The root of a piece of UI, on the screen or in the world; nested in another, it can lift its part above the rest.
/// Disabled, it hides everything below it.
class Canvas : public Component {
public:
    /// A screen canvas is at least this large, and longer or wider where the screen is.
    static constexpr Vec2 ReferenceSize{540, 960};
    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();

    void Describe(Fields& fields) override;

    Ref<Canvas> Root();
    bool IsRoot() const;
    bool CoversScreen() const { return _space == CanvasSpace::Screen && IsRoot(); }
    /// Whether a world canvas is drawn facing the camera, however its object is turned.
    bool FacesCamera() const { return _billboard; }

    bool overrideSorting = false;
    int sortingOrder = 0;

protected:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasSpace _space = CanvasSpace::Screen;
    bool _billboard = true;
};

}  // namespace Engine
