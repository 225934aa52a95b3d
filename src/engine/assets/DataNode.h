#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault in a data file; its text is "file:line: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where something stands in the data files.
struct DataOrigin {
    std::shared_ptr<const std::string> file;
    int line = 1;

    [[noreturn]] void Fail(std::string_view message) const;
};

struct DataNode;

/// Bounds what all the data files together build: every file as it is parsed, and every copy that laying a base or a
/// template underneath makes. Each file has limits of its own, but sixty files each within them, or a chain of bases
/// each copying the one before, could still fill the memory or take minutes.
class DataBudget {
public:
    /// About ten and thirty times what the shipped data builds at start (108,000 values, 0.9 MB of text).
    static constexpr std::size_t MostNodes = 1'000'000;
    static constexpr std::size_t MostTextBytes = 32 << 20;

    /// Fails at `at` once all that was charged grows past the bounds.
    void Charge(std::size_t nodes, std::size_t textBytes, const DataOrigin& at);
    /// Charges a copy of the node with everything it holds.
    void ChargeCopy(const DataNode& node, const DataOrigin& at);
    /// Once the data built so far is freed.
    void Reset() { *this = {}; }

    std::size_t Nodes() const { return _nodes; }
    std::size_t TextBytes() const { return _textBytes; }

private:
    std::size_t _nodes = 0;
    std::size_t _textBytes = 0;
};

/// A parsed piece of YAML that remembers where it came from. A map keeps its entries in order, each with its key.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    /// The most bytes a data file may hold; the largest of ours holds a few KB.
    static constexpr std::uintmax_t MostBytes = 256 << 10;

    /// Refuses data that holds itself, nests too deeply or grows too large, counting each alias and each anchor's copy
    /// in full. What the file builds is charged to `whole` as well, when given. Lines may end in LF, CR LF or CR alone.
    static DataNode Parse(const std::string& text, std::string fileName, DataBudget* whole = nullptr);
    /// Refuses a file larger than MostBytes before it is read.
    static void RefuseSize(std::uintmax_t bytes, const DataOrigin& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Each of these fails when the node is of another kind. Nothing at all counts as a map without entries.
    const std::string& AsText() const;
    bool AsBool() const;
    float AsFloat() const;
    int AsInt() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    /// The entry of a map, or null.
    const DataNode* Find(std::string_view entryKey) const;
    /// Lays another node over this one: maps merge entry by entry, anything else is replaced.
    void Merge(const DataNode& over);

    [[noreturn]] void Fail(std::string_view message) const { origin.Fail(message); }
    /// Fails with "expected <what>" and what was found instead.
    [[noreturn]] void FailExpecting(std::string_view what) const;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<DataNode> items;
    DataOrigin origin;
};

}  // namespace Engine
