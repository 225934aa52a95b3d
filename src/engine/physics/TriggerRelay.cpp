/*
 * Looks for a relay on the collider's object first, so that repeated calls share one relay.
 */
#include "engine/physics/TriggerRelay.h"

namespace Engine {

REGISTER_TYPE(TriggerRelay);

Ref<TriggerRelay> TriggerRelay::Of(Ref<Collider> collider) {
    const Ref<TriggerRelay> relay = collider->GetObject()->Find<TriggerRelay>();
    return relay ? relay : collider->GetObject()->Add<TriggerRelay>();
}

}  // namespace Engine
