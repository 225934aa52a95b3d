#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"
#include "engine/assets/DataNode.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

/// Which object of a tree became which object of its copy.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(original.GetHandle().slot, &copy); }
    Object* Find(const Object* original) const { return original ? Find(original->GetHandle()) : nullptr; }
    /// Null for anything outside the tree.
    Object* Find(Handle original) const;

private:
    std::unordered_map<std::uint32_t, Object*> _copies;
};

/// What a reference field may lead to.
struct RefTarget {
    std::string_view typeName;
    bool isAsset;
    bool (*accepts)(Object& candidate);
};

/// What a field needs to know while it is read.
struct LoadContext {
    /// The object whose component is being read, from which paths start; null in an asset.
    SceneObject* owner = nullptr;
    /// Off for data given as text, so that a test can hand a class the values that files may not hold.
    bool enforceLimits = true;

    Object& Resolve(const DataNode& node, const RefTarget& target) const;
};

/// How a type is read from data and copied. Specialise it to give a class a notation of its own.
template <class T>
struct FieldTraits;

/// The rule that a number breaks, such as "at most 50", worded as a refusal says it; none when it keeps within the
/// limits.
std::optional<std::string> BrokenLimit(double value, double min, double max);

/// One described field. The limits apply to a number's value and to the length of a list or text; those of each
/// item apply to every number of a list.
class Field {
public:
    Field& AtLeast(double min) { return Within(min, _max); }
    Field& AtMost(double max) { return Within(_min, max); }
    Field& Positive() { return AtLeast(std::numeric_limits<float>::min()); }
    Field& NotEmpty() { return AtLeast(1); }
    Field& Within(double min, double max);
    Field& EachWithin(double min, double max);
    /// Says that a number needs no range, since play survives any value of it. A comment beside it says why.
    Field& AnyValue() {
        _anyValue = true;
        return *this;
    }

private:
    friend class Fields;

    struct Type {
        void (*load)(void* value, const DataNode& node, const LoadContext& context);
        void (*copy)(void* from, void* to, const CopyMap& copies);
        double (*measure)(const void* value);
        /// The numbers of a list of numbers, else none.
        std::vector<double> (*items)(const void* value);
        /// Describes a record of the kind that the field holds, on its own or in a list, an optional or a map.
        void (*describeRecord)(const std::function<void(const Fields&)>& visit);
        bool isNumber;
        /// A number, or a list of them, that a range can bound.
        bool isBoundable;
    };

    bool IsBounded() const;

    /// The field's own limits first, then those of each of its items.
    void EnforceLimits(const DataNode& where, std::string_view ownerName) const;

    std::string_view _name;
    void* _value = nullptr;
    const Type* _type = nullptr;
    bool _required = false;
    double _min = -std::numeric_limits<double>::infinity();
    double _max = std::numeric_limits<double>::infinity();
    double _itemMin = -std::numeric_limits<double>::infinity();
    double _itemMax = std::numeric_limits<double>::infinity();
    bool _anyValue = false;
};

/// Collects what a Describe names. A field is a bool, number, text, vector, colour, curve, `enum class`, Ref, a record
/// with a Describe of its own, or a vector, optional, shared_ptr or text-keyed map of those.
class Fields {
public:
    /// The data must give it.
    template <class T>
    Field& Required(std::string_view name, T& value) {
        return Add(name, &value, TypeOf<T>, true);
    }

    /// Keeps the member's initial value when the data leaves it out.
    template <class T>
    Field& Optional(std::string_view name, T& value) {
        return Add(name, &value, TypeOf<T>, false);
    }

    /// Names something that data may call, such as an animation event.
    template <class Function>
    void Operation(std::string_view name, Function function) {
        if (name == _wantedOperation) _operation = std::move(function);
    }

    /// Reads a map into the fields. Its `reserved` keys belong to the caller; any other unknown key is a fault.
    void Load(const DataNode& map, std::string_view ownerName, const LoadContext& context,
              std::initializer_list<std::string_view> reserved = {}) const;
    /// Both lists come from the Describe of one class.
    void CopyInto(const Fields& other, const CopyMap& copies) const;
    void Clear() { _fields.clear(); }
    /// The numbers among the fields, and among those of the records that they hold, that have neither a range nor
    /// AnyValue, by their path: "maxHealth", "waves.delay".
    std::vector<std::string> UnboundedNumbers() const;

    static std::function<void()> FindOperation(Described& described, std::string_view name);

private:
    template <class T>
    static double Measure([[maybe_unused]] const void* value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(*static_cast<const T*>(value));
        } else if constexpr (requires(const T& list) { list.empty(), list.size(); }) {
            return static_cast<double>(static_cast<const T*>(value)->size());
        } else {
            return 0;
        }
    }

    template <class T>
    static std::vector<double> Items([[maybe_unused]] const void* value) {
        if constexpr (requires(const T& list) {
                          list.begin();
                          requires std::is_arithmetic_v<typename T::value_type>;
                      }) {
            const T& list = *static_cast<const T*>(value);
            return std::vector<double>(list.begin(), list.end());
        } else {
            return {};
        }
    }

    template <class T>
    static constexpr bool IsPlainNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

    template <class T>
    static constexpr bool IsBoundable = [] {
        if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
            return std::is_same_v<T, std::vector<typename T::value_type>> && IsPlainNumber<typename T::value_type>;
        } else {
            return IsPlainNumber<T>;
        }
    }();

    template <class T>
    static void DescribeRecord([[maybe_unused]] const std::function<void(const Fields&)>& visit) {
        if constexpr (requires(T & record, Fields & fields) { record.Describe(fields); }) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                T record{};
                Fields fields;
                record.Describe(fields);
                visit(fields);
            }
        } else if constexpr (requires { typename T::mapped_type; }) {
            DescribeRecord<typename T::mapped_type>(visit);
        } else if constexpr (requires { typename T::element_type; }) {
            DescribeRecord<typename T::element_type>(visit);
        } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
            DescribeRecord<typename T::value_type>(visit);
        }
    }

    template <class T>
    static constexpr Field::Type TypeOf{[](void* value, const DataNode& node, const LoadContext& context) {
                                            FieldTraits<T>::Load(*static_cast<T*>(value), node, context);
                                        },
                                        [](void* from, void* to, const CopyMap& copies) {
                                            FieldTraits<T>::Copy(*static_cast<T*>(from), *static_cast<T*>(to), copies);
                                        },
                                        &Measure<T>,
                                        &Items<T>,
                                        &DescribeRecord<T>,
                                        std::is_arithmetic_v<T>,
                                        IsBoundable<T>};

    Field& Add(std::string_view name, void* value, const Field::Type& type, bool required);
    void CollectUnbounded(const std::string& prefix, std::vector<std::string>& unbounded,
                          std::vector<const Field::Type*>& walking) const;

    std::vector<Field> _fields;
    std::string_view _wantedOperation;
    std::function<void()> _operation;
};

}  // namespace Engine

#include "engine/assets/FieldTraits.h"
