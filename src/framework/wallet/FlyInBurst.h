#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/Framework.h"

namespace Vormex {

class SoundPool;

/// The course of every fly-in: icons pop out one after another, then fly one after another, and each pays its share.
struct FlyInBurst {
    /// One pooled picture, and how it gets back to its pool.
    struct Icon {
        Ref<SceneObject> view;
        Tween::Callback giveBack;
    };

    /// Has the sequence play the sound at its present end, if there is one to play.
    static void AppendSound(Tween sequence, Ref<SoundPool> sound);

    void Start() const;

    int amount;
    int maxIcons;
    Ref<RectTransform> startPoint;
    float spawnDelay;
    float zoomDuration;
    float startMoveDelay;
    bool unscaled;
    Ref<SoundPool> spawnSound;
    Ref<SoundPool> collectSound;
    std::function<Icon()> takeIcon;
    /// May be empty. What an icon does while it grows.
    std::function<Tween(Ref<SceneObject>)> scatter;
    std::function<Tween(Ref<SceneObject>)> fly;
    Handler<int> onUse;
    Handler<> onComplete;
};

}  // namespace Vormex
