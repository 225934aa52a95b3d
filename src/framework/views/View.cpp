/*
 * Passes a view's Show and Hide on to the fragments in its tree, and implements the fragment that
 * does so by switching objects.
 */
#include "framework/views/View.h"

namespace Vormex {
namespace {

void SwitchTree(SceneObject& root, bool active) {
    root.SetActive(active);
    for (const Ref<SceneObject>& child : root.Children()) SwitchTree(*child, active);
}

}  // namespace

REGISTER_TYPE(View);
REGISTER_TYPE(ChangeActiveViewFragment);

void View::Describe(Fields& fields) {
    fields.Operation("Show", [this] { Show(); });
    fields.Operation("Hide", [this] { Hide(); });
}

void View::Show() {
    // Set before the loop, so fragments that look at the view see its new state.
    isShowed = true;
    for (const auto& fragment : GetObject()->FindAllInChildren<ViewFragment>()) fragment->Show();
}

void View::Hide() {
    isShowed = false;
    for (const auto& fragment : GetObject()->FindAllInChildren<ViewFragment>()) fragment->Hide();
}

void ChangeActiveViewFragment::Describe(Fields& fields) {
    fields.Optional("self", _self);
    fields.Optional("child", _child);
}

void ChangeActiveViewFragment::Switch(bool active) {
    if (_self) GetObject()->SetActive(active);
    // The walk starts at the object itself, so child alone switches it too, whatever self says.
    if (_child) SwitchTree(*GetObject(), active);
}

}  // namespace Vormex
