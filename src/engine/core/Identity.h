#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/Ref.h"

namespace Engine {

/// Says who: the sender of a block or modifier, the identifier of a tween. It is compared, never followed,
/// and a later object never takes over a dead one's identity.
class Identity {
public:
    Identity() = default;
    Identity(std::nullptr_t) {}
    Identity(const Object* object) : Identity(object ? object->GetHandle() : Handle()) {}

    template <class T>
    Identity(const Ref<T>& ref) : Identity(ref.GetHandle()) {}

    template <LeadsTo<const Object> Source>
    Identity(const Source& source) : Identity(source.Get()) {}

    /// An identity shared by everyone who names the same truth value.
    static Identity OfValue(bool value) { return Identity(Handle{0, value ? 2u : 1u}); }

    bool IsNone() const { return _key == 0; }
    std::uint64_t Key() const { return _key; }
    auto operator<=>(const Identity&) const = default;

private:
    explicit Identity(Handle handle) : _key(std::uint64_t{handle.slot} << 32 | handle.generation) {}

    std::uint64_t _key = 0;
};

}  // namespace Engine
