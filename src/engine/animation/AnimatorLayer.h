#pragma once

#include "engine/animation/Keys.h"

namespace Engine {

/// A name that one piece of a controller gives of another, with the place in its list that it was found to mean.
struct IndexedName {
    std::string text;
    DataOrigin origin;
    std::size_t index = 0;
};

void ReadValue(const DataNode& node, IndexedName& name);

/// A test of one parameter. A bool or trigger is 0 or 1.
struct AnimatorCondition {
    enum class Test { Above, Below, Equal, Unequal };

    bool HoldsFor(float parameterValue) const;

    IndexedName parameter;
    Test test = Test::Unequal;
    float value = 0;
};

/// Written as a sentence: "Hit and not Dead and Speed > 0.1".
struct AnimatorConditions {
    std::vector<AnimatorCondition> all;
};

void ReadValue(const DataNode& node, AnimatorConditions& conditions);

/// Plays one clip, a blend of clips along a parameter, or nothing.
struct AnimatorState {
    void Describe(Fields& fields);

    Keys<IndexedName> clips;
    std::optional<IndexedName> blend;
    float speed = 1;
    std::optional<IndexedName> speedParameter;
};

/// A way from some states, or from any, into another.
struct AnimatorTransition {
    void Describe(Fields& fields);

    std::vector<IndexedName> from;
    IndexedName to;
    AnimatorConditions when;
    /// How much of the state must have played; 1 is its whole length.
    std::optional<float> exitTime;
    float fade = 0.1f;
    bool needsTrigger = false;
};

/// A state machine whose pose replaces, or is added to, that of the layers before it.
struct AnimatorLayer {
    void Describe(Fields& fields);

    std::map<std::string, AnimatorState> statesByName;
    /// In the order of their names.
    std::vector<AnimatorState> states;
    IndexedName start;
    std::vector<AnimatorTransition> transitions;
    bool additive = false;
};

}  // namespace Engine
