#pragma once

#include "framework/pools/Pool.h"
#include "game/upgrades/RollPointView.h"

namespace GameCore {

/// A slot machine's reel: a looped strip of cells T that scrolls down and stops with a chosen config U in the window.
template <class T, class U>
class RollView2D : public InjectableMono {
public:
    void Describe(Fields& fields) override {
        constexpr int MostCells = 100;
        constexpr int FastestSpeed = 1000;
        fields.Required("slotPointsPool", _slotPointsPool);
        fields.Required("pointsCount", _pointsCount).Within(1, MostCells);
        fields.Required("yOffset", _yOffset).Positive();
        fields.Optional("rotationSpeed", _rotationSpeed).Within(0, FastestSpeed);
        fields.Optional("rotationSpeedSlowDown", _rotationSpeedSlowDown).Within(0, FastestSpeed);
    }

    const std::vector<Ref<T>>& slotPoints() {
        SpawnSlotPoints();
        return _slotPoints;
    }

    /// From the cell in the window upwards.
    std::vector<Ref<T>> GetVisibleSlotPoints(int count) {
        std::vector<Ref<T>> visible;
        for (int i = 0; i < count; ++i) visible.push_back(CellAt(_currentIndex + i));
        return visible;
    }

    void InjectAwake() override { SpawnSlotPoints(); }

    /// Does nothing when the cells are there already.
    void SpawnSlotPoints() {
        if (!_slotPoints.empty()) return;
        _slotPointsPool.Initialize(diContainer);
        for (int i = 0; i < _pointsCount; ++i) _slotPoints.emplace_back(_slotPointsPool.Get())->SetIndex(i);
        SetRotationInternal(0);
    }

    /// What the next spin lands on.
    void SetTargetToRotateTo(Ref<U> config, Ref<Sprite> sprite) {
        _targetToRotateToConfig = config;
        _targetSprite = sprite;
    }

    /// Spins at full speed for `duration`, then slows down. Each phase covers a whole number of cells.
    void Rotate(float duration, float slowDownDuration, Tween::Callback onEnd) {
        const int start = _currentIndex;
        const int slowFrom = start + FloorToInt(_rotationSpeed * duration);
        const int end = slowFrom + FloorToInt(_rotationSpeedSlowDown * slowDownDuration);
        _currentIndex = end % _pointsCount;
        _targetedSlotPoint = CellAt(end);
        if (_targetToRotateToConfig) _targetedSlotPoint->SetConfig(_targetToRotateToConfig, _targetSprite);

        _rotationSequence.Kill();
        _rotationSequence = Tween::Sequence(this)
                                .AppendCallback([this] { Blur(1); })
                                .Append(Scroll(start, slowFrom, duration).Ease(Ease::Linear))
                                .Append(Scroll(slowFrom, end, slowDownDuration).Ease(Ease::OutQuad))
                                .Unscaled(isIndependentUpdate() || forceIndependentUpdate);
        for (const Ref<T>& cell : _slotPoints) _rotationSequence.Join(cell->MotionBlurFadeTween(slowDownDuration));
        _rotationSequence.AppendCallback([this, onEnd = std::move(onEnd)] {
            SetTargetToRotateTo({}, {});
            if (onEnd) onEnd();
        });
    }

    /// Puts a cell into the window at once, with all others above it.
    void SetRotationInternal(int toIndex) {
        _currentIndex = toIndex;
        PlaceCells(static_cast<float>(toIndex), 0);
    }

    /// Abandons the spin, without its callback.
    void KillRotation() {
        _rotationSequence.Kill();
        for (const Ref<T>& cell : _slotPoints) cell->GetObject()->SetLocalScale(1);
        Blur(0);
        SetRotationInternal(0);
    }

    void SetForceIndependentUpdate() { forceIndependentUpdate = true; }

protected:
    virtual bool overshootAtRotationEnd() const { return false; }
    virtual bool isIndependentUpdate() const { return false; }

    bool forceIndependentUpdate = false;

private:
    Ref<T> CellAt(int index) { return slotPoints().at(static_cast<std::size_t>(index % _pointsCount)); }

    Tween Scroll(int fromCell, int toCell, float seconds) {
        constexpr float WrapRow = -1;
        return Tween::Value(this, static_cast<float>(fromCell), static_cast<float>(toCell), seconds,
                            [this](float position) { PlaceCells(position, WrapRow); });
    }

    /// Every place follows from the strip's position alone, so no number of spins can make the cells drift. The window
    /// is row 0; a cell that would sink below the lowest row goes to the top.
    void PlaceCells(float position, float lowestRow) {
        const auto rows = static_cast<float>(_pointsCount);
        for (const Ref<T>& cell : _slotPoints) {
            const float row = lowestRow + glm::mod(static_cast<float>(cell->index()) - position - lowestRow, rows);
            cell->GetObject()->SetLocalPosition({0, row * _yOffset, 0});
        }
    }

    void Blur(float percentage) {
        for (const Ref<T>& cell : _slotPoints) cell->ApplyMotionBlur(percentage);
    }

    Injected<Container> diContainer{this};
    MonoPool<T> _slotPointsPool;
    int _pointsCount = 0;
    float _yOffset = 0;
    /// In cells a second.
    float _rotationSpeed = 18;
    float _rotationSpeedSlowDown = 9;

    std::vector<Ref<T>> _slotPoints;
    Ref<T> _targetedSlotPoint;
    /// The cell in the window, or the one that the running spin will leave there.
    int _currentIndex = 0;
    Tween _rotationSequence;
    Ref<U> _targetToRotateToConfig;
    Ref<Sprite> _targetSprite;
};

}  // namespace GameCore
