#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeId.h"

namespace Engine {

/// The numbers a saved value can hold in play, and for a text the texts it can hold, when they are few and known, as
/// the ids of the levels are. One outside them is read as damage, like a value of the wrong type.
struct SaveRange {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    /// Any text when null. Must outlive every read with the range.
    const std::vector<std::string>* texts = nullptr;

    bool Holds(double value) const { return value >= lowest && value <= highest; }
};

/// One value of a save file while it is read or written. A saved value is a bool, int, float, text, Vec3, a list of
/// those, or a record that names its fields once: `void Persist(SaveNode node) { node.Field("room", room); }`.
/// Reading throws where the file holds something else, or a number outside the range it is read with, saying what it
/// found and what it expected.
class SaveNode {
public:
    enum class Direction { Read, Write };

    /// For a message: a value as the file holds it (35.0, 1e308), cut short when long.
    static std::string Quote(const nlohmann::json& value);

    SaveNode(nlohmann::json& json, Direction direction) : _json(json), _direction(direction) {}

    template <class T>
    void Field(const char* name, T& value) const {
        Member(name).Transfer(value);
    }
    template <class T>
    void Field(const char* name, T& value, SaveRange range) const {
        Member(name).Transfer(value, range);
    }

    void Transfer(bool& value) const;
    void Transfer(int& value, SaveRange range = {}) const;
    void Transfer(float& value, SaveRange range = {}) const;
    void Transfer(std::string& value, SaveRange range = {}) const;
    /// The range holds for each coordinate.
    void Transfer(Vec3& value, SaveRange range = {}) const;

    template <class T>
    void Transfer(std::vector<T>& list) const {
        list.resize(ListLength(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) Item(i).Transfer(list[i]);
    }

    template <class Record>
    void Transfer(Record& record) const {
        record.Persist(*this);
    }

private:
    bool IsWriting() const { return _direction == Direction::Write; }
    void Expect(bool holds, const std::string& what) const;
    /// A number of the type's kind, within both the range and what the type can hold.
    template <class Number>
    void ExpectNumber(bool ofItsKind, SaveRange range, std::string_view kind) const;
    SaveNode Member(const char* name) const;
    SaveNode Item(std::size_t index) const;
    std::size_t ListLength(std::size_t whenWriting) const;

    nlohmann::json& _json;
    Direction _direction;
};

/// What a save file calls a type. A record goes by its class's name, so renaming one needs an alias.
template <class T>
std::string SaveTypeName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return "vector";
    } else if constexpr (requires(T list) { list.resize(0); }) {
        return "list of " + SaveTypeName<typename T::value_type>();
    } else {
        return std::string(TypeName<T>);
    }
}

/// A variable of any type that can be saved, so that the save library itself need not be a template. The range applies
/// to the numbers of a number or a vector.
struct SaveVariable {
    template <class T>
    static SaveVariable Of(T& variable, SaveRange range = {}) {
        return {TypeIdOf<T>, SaveTypeName<T>(), &variable, range, [](const SaveNode& node, const SaveVariable& self) {
                    // Through a copy: a read that fails half-way leaves the variable as it was.
                    T value = *static_cast<T*>(self.address);
                    if constexpr (requires { node.Transfer(value, self.range); }) {
                        node.Transfer(value, self.range);
                    } else {
                        node.Transfer(value);
                    }
                    *static_cast<T*>(self.address) = std::move(value);
                }};
    }

    TypeId type;
    std::string typeName;
    void* address;
    SaveRange range;
    void (*transfer)(const SaveNode& node, const SaveVariable& self);
};

}  // namespace Engine
