#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// How the layout group above it treats this object.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    bool ignoreLayout = false;
};

enum class AspectMode { None, FitInParent, EnvelopeParent };

/// Sizes its rectangle to a ratio of width to height.
class AspectRatioFitter : public Component {
public:
    void Describe(Fields& fields) override;
    /// Nothing while it has no mode or no usable ratio.
    std::optional<Vec2> SizeIn(Vec2 parentSize) const;

    AspectMode mode = AspectMode::None;
    float ratio = 1;

protected:
    void OnBuilt() override;
};

/// Places its active children that have a RectTransform, in their order.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;
    /// Happens by itself at the end of every frame, and whenever a rectangle below is read.
    void Arrange();

protected:
    /// A member's place, with Y up from any origin.
    struct Slot {
        RectTransform* member;
        Rect rect;
    };

    /// Moves and resizes the slots, which start out with their members' sizes.
    virtual void Distribute(std::span<Slot> slots, Vec2 room) const = 0;

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _spacing{0};
    Align _align = Align::Center;

private:
    std::vector<Slot> Members() const;

    Vec4 _padding{0};
    bool _fitContent = false;
    bool _arranging = false;
};

/// A layout group whose members stand in one line.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}
    void Distribute(std::span<Slot> slots, Vec2 room) const override;

private:
    int _axis;
    bool _expand = false;
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    void Distribute(std::span<Slot> slots, Vec2 room) const override;

private:
    Vec2 _cellSize{0};
    int _columns = 1;
};

}  // namespace Engine
