#pragma once

#include <vector>

#include "framework/layout/TinyBehaviour.h"

namespace Vormex {

/// Varies the poses of its children at random, always from the poses they first had, so that they never drift.
class RandomTrsOffsetForChildren : public TinyBehaviour {
public:
    void Describe(Fields& fields) override;

    bool IsUniform() const { return _randomScale && _uniform; }
    bool IsScale() const { return _randomScale && !_uniform; }
    /// Gives the children their first poses back, and forgets those.
    void Reset();

protected:
    void OnFirstFrame() override;
    void ValidateInternal(bool animate) override;

private:
    struct CachedTRS {
        void Describe(Fields& fields);

        Ref<SceneObject> child;
        Vec3 position{0};
        Vec3 angles{0};
        Vec3 scale{1};
    };

    CachedTRS BaseOf(Ref<SceneObject> child);
    Vec3 DrawScaleOffset() const;

    bool _randomizeAtStart = false;
    bool _randomPosition = false;
    Vec3 _minPositionOffset{0};
    Vec3 _maxPositionOffset{0};
    bool _randomAngles = false;
    Vec3 _minAnglesOffset{0};
    Vec3 _maxAnglesOffset{0};
    bool _randomScale = false;
    bool _uniform = false;
    Vec3 _minScaleOffset{0};
    Vec3 _maxScaleOffset{0};
    float _minScaleOffsetUniform = 0;
    float _maxScaleOffsetUniform = 0;
    std::vector<CachedTRS> _cached;
};

}  // namespace Vormex
