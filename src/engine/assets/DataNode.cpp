#include "engine/assets/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

/// Turns the library's nodes into ours. An alias can make a small file endless, hence the two limits.
class Converter {
public:
    DataNode Convert(const YAML::Node& source, const DataOrigin& origin, int depth) {
        constexpr int Deepest = 100;
        constexpr int MostNodes = 200'000;
        if (depth > Deepest || ++_nodes > MostNodes) origin.Fail("the data is nested too deeply or holds itself");

        DataNode node;
        node.origin = origin;
        if (source.IsScalar()) {
            node.kind = DataNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = DataNode::Kind::List;
            for (const YAML::Node& item : source) node.items.push_back(Convert(item, At(item, origin), depth + 1));
        } else if (source.IsMap()) {
            node.kind = DataNode::Kind::Map;
            for (const auto& entry : source) AddEntry(node, entry.first, entry.second, depth);
        }
        return node;
    }

private:
    static DataOrigin At(const YAML::Node& source, const DataOrigin& around) {
        return {around.file, source.Mark().is_null() ? around.line : source.Mark().line + 1};
    }

    void AddEntry(DataNode& map, const YAML::Node& key, const YAML::Node& value, int depth) {
        const DataOrigin origin = At(key, map.origin);
        if (!key.IsScalar()) origin.Fail("a key must be a plain name");
        if (map.Find(key.Scalar())) origin.Fail(fmt::format("\"{}\" is given twice", key.Scalar()));
        map.items.push_back(Convert(value, origin, depth + 1));
        map.items.back().key = key.Scalar();
    }

    int _nodes = 0;
};

template <class Number>
Number ParseNumber(const DataNode& node, std::string_view what) {
    Number value{};
    const char* end = node.text.data() + node.text.size();
    const auto result = std::from_chars(node.text.data(), end, value);
    if (!node.IsScalar() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        node.FailExpecting(what);
    }
    return value;
}

}  // namespace

void DataOrigin::Fail(std::string_view message) const {
    std::string text = fmt::format("{}:{}: {}", file ? *file : "(no file)", line, message);
    std::ranges::replace(text, '\n', ' ');
    throw DataError(text);
}

DataNode DataNode::Parse(const std::string& text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Converter().Convert(YAML::Load(text), {file, 1}, 0);
    } catch (const YAML::Exception& error) {
        DataOrigin{file, std::max(error.mark.line + 1, 1)}.Fail(error.msg);
    }
}

const std::string& DataNode::AsText() const {
    if (!IsScalar()) FailExpecting("a text");
    return text;
}

bool DataNode::AsBool() const {
    if (text != "true" && text != "false") FailExpecting("true or false");
    return text == "true";
}

float DataNode::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

int DataNode::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList()) FailExpecting("a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    return items;
}

const DataNode* DataNode::Find(std::string_view entryKey) const {
    const auto found = std::ranges::find(items, entryKey, &DataNode::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

void DataNode::Merge(const DataNode& over) {
    if (!IsMap() || !over.IsMap()) {
        *this = over;
        return;
    }
    origin = over.origin;
    for (const DataNode& entry : over.items) {
        const auto found = std::ranges::find(items, entry.key, &DataNode::key);
        if (found == items.end()) {
            items.push_back(entry);
        } else {
            found->Merge(entry);
        }
    }
}

void DataNode::FailExpecting(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("\"{}\"", text)
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}{}, found {}", what, key.empty() ? "" : fmt::format(" for \"{}\"", key), found));
}

}  // namespace Engine
