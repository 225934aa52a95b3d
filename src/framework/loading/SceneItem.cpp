/*
 * Registers a scene when it is created, then keeps its frame rate up by changing the render scale.
 * A routine started at the first frame samples the frame rate, averages a batch of samples and
 * lets AdaptRenderScale take one step. The scale lives in the run's shared display settings, and a
 * copy is kept here.
 */
#include "framework/loading/SceneItem.h"

#include "engine/scene/World.h"
#include "framework/loading/SceneChanger.h"
#include "framework/widgets/CanvasRef.h"

namespace Vormex {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float SettleSeconds = 5;
constexpr float SampleInterval = 0.1f;
constexpr float FullScale = 1;

}  // namespace

REGISTER_TYPE(GameSceneItem);

void SceneItem::Describe(Fields& fields) {
    fields.Optional("iterationsToActualize", _iterationsToActualize).AtLeast(1);
    fields.Optional("minFps", _minFps).AtLeast(0);
    fields.Optional("maxFps", _maxFps).AtLeast(0);
    fields.Optional("minRenderScale", _minRenderScale).Within(0.1, FullScale);
    fields.Optional("renderScaleStep", _renderScaleStep).Within(0, FullScale);
    fields.Optional("startRenderScale", _startRenderScale).Within(0.1, FullScale);
    fields.Optional("neverSleep", _neverSleep);
}

void SceneItem::OnCreate() {
    Run::Display& display = Run::Current().display;
    display.targetFrameRate = TargetFrameRate;
    SceneChanger::AddSceneStatic(this);
    display.neverSleep = _neverSleep;
}

void SceneItem::OnFirstFrame() {
    StartRoutine(FpsOptimizer());
}

Routine SceneItem::FpsOptimizer() {
    Run::Current().display.renderScale = _currentRenderScale = _startRenderScale;
    // Leaves the first seconds out of the average, while the new scene settles.
    co_await WaitSeconds(SettleSeconds);
    for (float sum = 0;; co_await WaitSeconds(SampleInterval)) {
        // Unscaled time keeps the figure right while game time is stopped: a frame of 0.02 s
        // counts as 50.
        _currentFps = 1 / Time::UnscaledDelta();
        sum += _currentFps;
        if (++_interactions < _iterationsToActualize) continue;
        // Reads the sum and the count and zeroes both for the next batch. By default 100 samples,
        // 0.1 s apart, make one batch about every ten seconds.
        _avarageFps = std::exchange(sum, 0.0f) / static_cast<float>(std::exchange(_interactions, 0));
        AdaptRenderScale();
    }
}

void SceneItem::AdaptRenderScale() {
    float& renderScale = Run::Current().display.renderScale;
    // Both limits are inclusive. With the defaults, an average of 28 takes a scale of 0.85 to
    // 0.80, never under 0.65, and 58 takes it to 0.90, never over 1.
    if (_avarageFps <= static_cast<float>(_minFps)) {
        _currentRenderScale = std::max(renderScale - _renderScaleStep, _minRenderScale);
    } else if (_avarageFps >= static_cast<float>(_maxFps)) {
        _currentRenderScale = std::min(renderScale + _renderScaleStep, FullScale);
    }
    // Between the limits this writes back the last scale chosen here, replacing one set elsewhere
    // in the meantime.
    renderScale = _currentRenderScale;
}

void GameSceneItem::Describe(Fields& fields) {
    SceneItem::Describe(fields);
    fields.Optional("canvas", _canvas);
}

Ref<Canvas> GameSceneItem::mainCanvas() {
    // A canvas found once is kept; while none is found, each call searches again and returns null.
    if (_canvas) return _canvas;
    if (const Ref<CanvasRef> canvasRef = Run::Get<World>().Find<CanvasRef>()) _canvas = canvasRef->canvas();
    return _canvas;
}

}  // namespace Vormex
