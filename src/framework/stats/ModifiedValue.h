#pragma once

#include <string>
#include <vector>

#include "framework/stats/ValueModifier.h"

namespace Vormex {

/// A stat of floats or ints: a start value passed through its modifiers, oldest first, at most one per sender.
/// In data it is a plain number; to put limits on that, describe `StartValue` as the field.
template <class T>
class ModifiedValue {
public:
    using Modifier = ModifierOf<T>;

    /// Who added a modifier, and under which id.
    struct SenderData {
        Identity sender;
        std::string id = "default";
    };

    struct Entry {
        SenderData from;
        Modifier modifier;
    };

    ModifiedValue() = default;
    explicit ModifiedValue(T start) : StartValue(start) {}

    T Value() const { return Calculate(StartValue); }
    T GetValue() const { return Value(); }
    T Calculate(T start) const;
    T startValue() const { return StartValue; }
    /// Raises nothing.
    void SetStartValue(T value) { StartValue = value; }

    bool Modified() const { return !_modifiers.empty(); }
    const std::vector<Entry>& modifiers() const { return _modifiers; }
    std::vector<Modifier> GetModifiers(std::string_view id) const;
    std::vector<Modifier> GetAllModifiers() const;

    /// Replaces the sender's earlier modifier, and goes last.
    void AddModifier(Identity sender, Modifier modifier, std::string id = "null");
    /// Both raise onChange even when there was nothing to remove.
    void RemoveModifier(Identity sender);
    void RemoveModifier(std::string_view id);

    /// A place for a breakpoint.
    void DebugValue() const {}

    T StartValue{};
    TheSignal<> onChange;

private:
    void Erase(Identity sender);

    std::vector<Entry> _modifiers;
};

extern template class ModifiedValue<float>;
extern template class ModifiedValue<int>;

}  // namespace Vormex

template <class T>
struct Engine::FieldTraits<Vormex::ModifiedValue<T>> {
    using Stat = Vormex::ModifiedValue<T>;

    static void Load(Stat& stat, const DataNode& node, const LoadContext&) { ReadValue(node, stat.StartValue); }
    static void Copy(Stat& from, Stat& to, const CopyMap&) { to.StartValue = from.StartValue; }
};
