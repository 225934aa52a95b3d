/*
 * Gives each object a slot in a table shared by the process, and raises the slot's generation when
 * the object dies, so that its old handles stop matching.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t FirstGeneration = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

// Covers slot 0 before the first object exists, so a default handle can already be tested.
constinit const std::uint32_t* Handle::generations = &FirstGeneration;

Object::Object() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(FirstGeneration);
        // Growing may have moved the array that handles read.
        Handle::generations = table.generations.data();
    }
    _handle = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Object::~Object() {
    SlotTable& table = Slots();
    ++table.generations[_handle.slot];
    table.free.push_back(_handle.slot);
}

}  // namespace Engine
