/*
 * Supplies the Load and Copy that Fields calls for each kind of field. The compiler picks a
 * specialisation by type: one for values that have a ReadValue, one for enums, one for records
 * with a Describe, and one for each supported container and reference. Containers hand their
 * elements to the traits of the element type, so kinds nest freely. The CopyMap travels down
 * through all of this to the references, which are what it can change.
 */
#pragma once

#include "engine/assets/Fields.h"

namespace Engine {

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, unsigned& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, std::string& value);
/// A vector is a list of its components, or one number for all of them.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec2Int& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
/// "#rrggbb", "#rrggbbaa", or the name of a colour in Settings/Palette with an optional alpha: "ink 0.5".
void ReadValue(const DataNode& node, Color& value);
void ReadValue(const DataNode& node, Curve& value);
std::size_t ReadEnumerator(const DataNode& node, std::span<const std::string_view> names);

/// The copying half of the traits of a type that holds no reference into a tree.
template <class T>
struct CopiedAsIs {
    static void Copy(T& from, T& to, const CopyMap&) { to = from; }
};

// The overloads take non-const references, so an int does not match the one for float: a number
// needs an overload of exactly its own type.
template <class T>
requires requires(const DataNode& node, T& value) {
    ReadValue(node, value);
}
struct FieldTraits<T> : CopiedAsIs<T> {
    static void Load(T& value, const DataNode& node, const LoadContext&) { ReadValue(node, value); }
};

// The index becomes the value by a cast, so EnumNames must list the names in the order of the
// values, counted from 0.
template <class T>
requires std::is_enum_v<T>
struct FieldTraits<T> : CopiedAsIs<T> {
    static void Load(T& value, const DataNode& node, const LoadContext&) {
        value = static_cast<T>(ReadEnumerator(node, EnumNames<T>));
    }
};

template <class T>
requires requires(T& record, Fields& fields) {
    record.Describe(fields);
}
struct FieldTraits<T> {
    static void Load(T& record, const DataNode& node, const LoadContext& context) {
        Of(record).Load(node, TypeName<T>, context);
    }
    static void Copy(T& from, T& to, const CopyMap& copies) { Of(from).CopyInto(Of(to), copies); }

    // The Fields point into the record's members, so they must not outlive it or be used after it
    // moves. Describing both records in Copy gives two lists that match position by position.
    static Fields Of(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Load(Ref<T>& ref, const DataNode& node, const LoadContext& context) {
        // It must capture nothing, since RefTarget stores it as a plain function pointer.
        const auto accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = dynamic_cast<T*>(&context.Resolve(node, {TypeName<T>, std::is_base_of_v<Asset, T>, accepts}));
    }
    static void Copy(Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        // A reference to an object inside the copied tree moves to that object's copy, while one
        // that leads outside keeps its target. A copied door thus opens with its own handle, not
        // with that of the original.
        Object* copy = copies.Find(from.GetHandle());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(std::vector<T>& list, const DataNode& node, const LoadContext& context) {
        // The list is built anew, so data replaces the default entries and does not add to them.
        // Each element starts from its type's own initial values.
        list = std::vector<T>(node.AsList().size());
        for (std::size_t i = 0; i < list.size(); ++i) FieldTraits<T>::Load(list[i], node.items[i], context);
    }
    static void Copy(std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < to.size(); ++i) FieldTraits<T>::Copy(from[i], to[i], copies);
    }
};

template <class T>
struct FieldTraits<std::map<std::string, T>> {
    static void Load(std::map<std::string, T>& map, const DataNode& node, const LoadContext& context) {
        // Entries from before are dropped, so only the keys in the data remain.
        map.clear();
        for (const DataNode& entry : node.AsMap()) FieldTraits<T>::Load(map[entry.key], entry, context);
    }
    static void Copy(std::map<std::string, T>& from, std::map<std::string, T>& to, const CopyMap& copies) {
        to.clear();
        for (auto& [key, value] : from) FieldTraits<T>::Copy(value, to[key], copies);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Load(std::optional<T>& value, const DataNode& node, const LoadContext& context) {
        // The emplace makes a fresh value first, so a record starts from its defaults and not from
        // what the optional held.
        FieldTraits<T>::Load(value.emplace(), node, context);
    }
    static void Copy(std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        to.reset();
        if (from) FieldTraits<T>::Copy(*from, to.emplace(), copies);
    }
};

/// A record held by reference: copies share it.
template <class T>
struct FieldTraits<std::shared_ptr<T>> : CopiedAsIs<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& value, const DataNode& node, const LoadContext& context) {
        // A new record is made instead of writing into the old one, which other holders may share.
        value = std::make_shared<T>();
        FieldTraits<T>::Load(*value, node, context);
    }
};

}  // namespace Engine
