/*
 * Computes a stat by feeding its start value through a list of modifiers, and tells listeners when
 * that list changes. Nothing is cached, so each read runs the whole list again.
 */
#include "framework/stats/ModifiedValue.h"

namespace Vormex {

template <class T>
T ModifiedValue<T>::Calculate(T start) const {
    // Order matters: from 10, adding 5 and then doubling gives 30, while doubling first gives 25.
    for (const Entry& entry : _modifiers) start = entry.modifier.ApplyModifier(start);
    return start;
}

template <class T>
auto ModifiedValue<T>::GetModifiers(std::string_view id) const -> std::vector<Modifier> {
    std::vector<Modifier> found;
    for (const Entry& entry : _modifiers) {
        if (entry.from.id == id) found.push_back(entry.modifier);
    }
    return found;
}

template <class T>
auto ModifiedValue<T>::GetAllModifiers() const -> std::vector<Modifier> {
    std::vector<Modifier> all;
    for (const Entry& entry : _modifiers) all.push_back(entry.modifier);
    return all;
}

template <class T>
void ModifiedValue<T>::AddModifier(Identity sender, Modifier modifier, std::string id) {
    // Erasing first keeps one entry per sender and moves a repeated sender to the end.
    Erase(sender);
    _modifiers.push_back({{sender, std::move(id)}, modifier});
    onChange.Dispatch();
}

template <class T>
void ModifiedValue<T>::RemoveModifier(Identity sender) {
    Erase(sender);
    onChange.Dispatch();
}

template <class T>
void ModifiedValue<T>::RemoveModifier(std::string_view id) {
    // Only the oldest entry with this id goes; others sharing it stay.
    const auto first = std::ranges::find_if(_modifiers, [id](const Entry& entry) { return entry.from.id == id; });
    if (first != _modifiers.end()) _modifiers.erase(first);
    onChange.Dispatch();
}

template <class T>
void ModifiedValue<T>::Erase(Identity sender) {
    std::erase_if(_modifiers, [sender](const Entry& entry) { return entry.from.sender == sender; });
}

// The member bodies live in this file, so another number type needs its own line here.
template class ModifiedValue<float>;
template class ModifiedValue<int>;

}  // namespace Vormex
