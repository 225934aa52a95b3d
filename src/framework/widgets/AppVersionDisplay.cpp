/*
 * Builds the label once, at creation: prefix "v", version 1.2 and suffix "b" give "v1.2b".
 */
#include "framework/widgets/AppVersionDisplay.h"

namespace Vormex {

REGISTER_TYPE(AppVersionDisplay);

void AppVersionDisplay::Describe(Fields& fields) {
    fields.Optional("prefix", _prefix);
    fields.Optional("suffix", _suffix);
}

void AppVersionDisplay::Check(const Checker& check) {
    // OnCreate writes to this label, so it has to be there.
    check.That(_txt.Get(), "the version needs a Text on the same object");
}

void AppVersionDisplay::OnCreate() {
    _txt->text = fmt::format("{}{}{}", _prefix, ApplicationVersion(), _suffix);
}

}  // namespace Vormex
