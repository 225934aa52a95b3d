#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiParts.h"

namespace Engine {

/// What an object of a canvas takes over from those above it.
struct UiState {
    Rect rect;
    /// In screen pixels.
    Rect clip;
    int sortingOrder = 0;
    float alpha = 1;
    float brightness = 1;
    /// How far it is drawn below its place, in world units.
    float sink = 0;
    bool blocksTouches = true;
    /// The nearest one on or above the object.
    Control* control = nullptr;
};

/// An object that shows or catches something.
struct UiItem {
    SceneObject* object;
    UiParts parts;
    UiState state;
};

/// Lists the items of canvases from back to front, for drawing and for touches alike. The list is good until the
/// scene changes or the next walk.
class CanvasWalk {
public:
    /// What is faded out still catches touches, but need not be drawn.
    enum class Faded { Included, Skipped };

    explicit CanvasWalk(Faded faded) : _faded(faded) {}

    const std::vector<UiItem>& OfScreen();
    const std::vector<UiItem>& Of(Canvas& root);

private:
    void AddRoot(Canvas& root);
    void Add(SceneObject& object, UiState state);
    const std::vector<UiItem>& Sorted();

    Faded _faded;
    std::vector<UiItem> _items;
};

}  // namespace Engine
