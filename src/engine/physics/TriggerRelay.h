#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Passes what enters a trigger on to listeners that are not on the trigger's own object.
class TriggerRelay : public Component {
public:
    /// The relay on the collider's object, added when there is none.
    static Ref<TriggerRelay> Of(Ref<Collider> collider);

    void OnTriggerEnter(Collider& other) override { entered.Raise(&other); }

    Event<Ref<Collider>> entered;
};

}  // namespace Engine
