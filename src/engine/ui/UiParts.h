#pragma once

namespace Engine {

class AspectRatioFitter;
class Canvas;
class CanvasGroup;
class Control;
class Image;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectTransform;
class SceneObject;
class Text;
class UIEffect;
class UIEffectReplica;

/// The UI components of one object, found in a single cheap pass. Good until the end of the frame.
struct UiParts {
    explicit UiParts(const SceneObject& object);

    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Control* control = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    AspectRatioFitter* fitter = nullptr;
    UIEffect* effect = nullptr;
    UIEffectReplica* replica = nullptr;
};

/// The component when it is there and enabled, else null.
template <class T>
T* IfEnabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace Engine
