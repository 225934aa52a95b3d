/*
 * Reports an object without an AudioSource, which the component's other methods use
 * unconditionally.
 */
#include "framework/sound/AudioTimeScaleDependency.h"

namespace Vormex {

REGISTER_TYPE(AudioTimeScaleDependency);

void AudioTimeScaleDependency::Check(const Checker& check) {
    check.That(static_cast<bool>(_audioSource), "an AudioTimeScaleDependency needs an AudioSource on its object");
}

}  // namespace Vormex
