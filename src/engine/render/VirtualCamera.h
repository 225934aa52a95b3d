#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A shot that the CameraRig blends to while this is the active one of the highest priority. With something to follow
/// it keeps its own rotation and stands `distance` back from that; without, it stays where its object is.
class VirtualCamera : public Component {
public:
    Ref<SceneObject> follow;
    float distance = 10;
    int priority = 0;
};

}  // namespace Engine
