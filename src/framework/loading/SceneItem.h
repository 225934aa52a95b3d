#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Framework.h"

namespace Vormex {

/// Stands at a scene's root: registers the scene with the scene changer and trades resolution for frame rate.
class SceneItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// The canvas that loading screens are put on.
    virtual Ref<Canvas> mainCanvas() = 0;

    float currentFps() const { return _currentFps; }
    float avarageFps() const { return _avarageFps; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine FpsOptimizer();
    void AdaptRenderScale();

    int _iterationsToActualize = 100;
    int _minFps = 30;
    int _maxFps = 55;
    float _minRenderScale = 0.65f;
    float _renderScaleStep = 0.05f;
    float _startRenderScale = 0.85f;
    bool _neverSleep = false;
    float _currentFps = 0;
    float _avarageFps = 0;
    float _currentRenderScale = 0;
    int _interactions = 0;
};

/// The scene item of the game scene, whose canvas is given or else the scene's main one.
class GameSceneItem : public SceneItem {
public:
    void Describe(Fields& fields) override;
    Ref<Canvas> mainCanvas() override;

private:
    Ref<Canvas> _canvas;
};

}  // namespace Vormex
