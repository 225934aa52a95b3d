#pragma once

#include <cstdint>

namespace Engine {

/// Names one object for as long as it lives, and nothing afterwards: a slot is reused, its generation is not.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

    /// The current generation of every slot. Slot 0 is never handed out, so the default handle is dead.
    static const std::uint32_t* generations;
};

/// The base of everything a Ref can point to and a handler or tween can belong to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }

private:
    Handle _handle;
};

}  // namespace Engine
