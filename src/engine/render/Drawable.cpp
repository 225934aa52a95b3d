/*
 * Keeps the run's enabled drawables in an unordered list, where each one knows its own place.
 */
#include "engine/render/Drawable.h"

namespace Engine {
namespace {

struct EnabledDrawables {
    std::vector<Drawable*> list;
};

}  // namespace

const std::vector<Drawable*>& Drawable::All() {
    return Run::Get<EnabledDrawables>().list;
}

void Drawable::OnEnable() {
    auto& all = Run::Get<EnabledDrawables>().list;
    _placeInAll = all.size();
    all.push_back(this);
}

void Drawable::OnDisable() {
    auto& all = Run::Get<EnabledDrawables>().list;
    // The last one moves into the gap and learns its new place, so removal needs no search.
    all.back()->_placeInAll = _placeInAll;
    all[_placeInAll] = all.back();
    all.pop_back();
}

}  // namespace Engine
