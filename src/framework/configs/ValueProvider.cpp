/*
 * Registers the scene object provider and requires its object in the data.
 */
#include "framework/configs/ValueProvider.h"

namespace Vormex {

REGISTER_TYPE(TransformProvider);

void TransformProvider::Describe(Fields& fields) {
    fields.Required("transform", _transform);
}

}  // namespace Vormex
