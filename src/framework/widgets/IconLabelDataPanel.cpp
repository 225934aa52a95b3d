/*
 * Registers the plain and the pooled panel, and requires both parts that the setters write to.
 */
#include "framework/widgets/IconLabelDataPanel.h"

namespace Vormex {

REGISTER_TYPE(IconLabelDataPanel);
REGISTER_TYPE(IconLabelDataPanelPoolItem);

void IconLabelDataPanel::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("txtLabel", _txtLabel);
}

}  // namespace Vormex
