/*
 * Declares the shared parameter name as required, so an empty one is rejected.
 */
#include "framework/animation/AnimationParameterConfig.h"

namespace Vormex {

REGISTER_TYPE(AnimationParameterConfig);

void AnimationParameterConfig::Describe(Fields& fields) {
    fields.Required("parameter", parameter).NotEmpty();
}

}  // namespace Vormex
