/*
 * Registers the flying items and their pools, and requires the image that SetIcon writes to.
 */
#include "framework/widgets/CanvasAnimateItem.h"

namespace Vormex {

REGISTER_TYPE(CanvasAnimateItem);
REGISTER_TYPE(CanvasIconAnimateItem);
REGISTER_TYPE(CanvasAnimateItemPool);
REGISTER_TYPE(CanvasIconAnimateItemPool);

void CanvasIconAnimateItem::Describe(Fields& fields) {
    fields.Required("image", _image);
}

}  // namespace Vormex
