#include "engine/assets/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {

/// How far data may nest. No file of ours needs more than a dozen levels.
constexpr std::size_t Deepest = 100;
/// What one file may expand to, counting each alias in full, and each anchor's own copy of what it names: a few
/// aliased values, or anchors nested round each other, could otherwise fill the memory.
constexpr std::size_t MostNodes = 200'000;
constexpr std::size_t MostTextBytes = 16 << 20;
/// How much of a value a message quotes: a line of a file, at most, however long the value is.
constexpr std::size_t LongestQuote = 60;
/// Whatever a message quotes, from here or elsewhere, a refusal stays one line that a person can read.
constexpr std::size_t LongestMessage = 300;

/// At most that many bytes of the text, with "..." where it was cut, never in the middle of a letter of several bytes.
std::string CutShort(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}...", text.substr(0, end));
}

/// The value's first line, cut short where it is long, for a message.
std::string Shortened(std::string_view text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    if (line.size() < text.size() && line.size() <= LongestQuote) return fmt::format("{}...", line);
    return CutShort(line, LongestQuote);
}

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", Shortened(text));
}

/// The parser ends lines only at LF (and CR LF); YAML also ends them at a CR alone, as some editors write it. Inside a
/// value too, a line break of any kind stands for LF.
std::string WithLineFeeds(const std::string& text) {
    std::string fed;
    fed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            fed += text[i];
            continue;
        }
        fed += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return fed;
}

/// Whether a quoted scalar that starts at the offset is closed before the text ends. The parser lets a quote run to
/// the end of the file, where the rest of the file becomes its text and a fault shows up far from its cause.
bool IsClosed(std::string_view text, std::size_t start) {
    const char quote = text[start];
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (quote == '"' && text[i] == '\\') {
            ++i;
        } else if (text[i] == quote) {
            // Two single quotes stand for one inside a single-quoted scalar.
            if (quote == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
                ++i;
            } else {
                return true;
            }
        }
    }
    return false;
}

/// The length of the UTF-8 letter of several bytes that starts at the offset, or 0 when the bytes there are not one: a
/// stray byte, a letter cut short, one written longer than it need be, a surrogate, or one past the last letter there
/// is.
std::size_t LetterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    // The least and the most that the second byte may be, which also rules out what is too long or out of range.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

/// The offset of the first byte that is not part of UTF-8 text, or npos.
std::size_t FirstNotUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Most of the data is ASCII, which stands for itself.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = LetterLength(text, at);
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

/// Data is UTF-8 throughout: the parser would read a broken byte as U+FFFD, and an id of the data saved under it would
/// no longer match once read back. Blames the line of the file where the first broken byte stands. (An escape in a
/// quoted value that stands for no letter, such as "\ud800", the parser refuses itself.)
void RequireUtf8(std::string_view text, const std::shared_ptr<const std::string>& file) {
    const std::size_t bad = FirstNotUtf8(text);
    if (bad == std::string_view::npos) return;
    const std::string_view before = text.substr(0, bad);
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    DataOrigin{file, 1 + static_cast<int>(std::ranges::count(before, '\n'))}.Fail(
        fmt::format("the line is not UTF-8 at its byte {} (0x{:02X}); save the file as UTF-8", bad - lineStart + 1,
                    static_cast<unsigned char>(text[bad])));
}

/// Turns the library's stream of events into our nodes as it reads, so that nothing it builds grows without bound.
class Builder : public YAML::EventHandler {
public:
    Builder(std::shared_ptr<const std::string> file, std::string_view text) : _file(std::move(file)), _text(text) {
        _root.origin = {_file, 1};
    }

    DataNode TakeRoot() { return std::move(_root); }
    std::size_t Nodes() const { return _nodes; }
    std::size_t TextBytes() const { return _textBytes; }

    // What follows the end of the first document would otherwise be dropped without a word.
    void OnDocumentStart(const YAML::Mark& mark) override {
        if (_documents++ > 0) At(mark).Fail("a data file holds one document, and this stands after its end");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (IsKeyNext()) At(mark).Fail("a key must be a plain name");
        Place(Opened(DataNode::Kind::Null, mark), anchor, mark);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        RefuseUnclosedQuote(mark);
        DataNode node = Opened(DataNode::Kind::Scalar, mark);
        node.text = value;
        if (IsKeyNext()) {
            Remember(anchor, node, 1, value.size(), mark);
            TakeKey(value, mark);
        } else {
            Place(std::move(node), anchor, mark);
        }
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) At(mark).Fail("an alias names no anchor");
        const Anchored& anchored = found->second;
        if (!anchored.isComplete) {
            At(mark).Fail(fmt::format("*{} stands inside its own anchor", Shortened(anchored.name)));
        }
        Charge(anchored.nodes, anchored.textBytes, mark);
        if (IsKeyNext()) {
            if (!anchored.node.IsScalar()) At(mark).Fail("a key must be a plain name");
            return TakeKey(anchored.node.text, mark);
        }
        DataNode copy = anchored.node;
        copy.origin = Opened(copy.kind, mark).origin;
        Attach(std::move(copy));
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(DataNode::Kind::List, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(DataNode::Kind::Map, mark, anchor);
    }
    void OnMapEnd() override { Close(); }

    // Comes right before the node that it names.
    void OnAnchor(const YAML::Mark&, const std::string& name) override { _anchorName = name; }

private:
    struct Anchored {
        std::string name;
        bool isComplete = false;
        DataNode node;
        std::size_t nodes = 0;
        std::size_t textBytes = 0;
    };

    /// A list or map being read, with what had been read before it.
    struct Collection {
        DataNode node;
        YAML::anchor_t anchor;
        std::size_t nodesBefore;
        std::size_t textBytesBefore;
        /// The key whose value comes next, in a map.
        std::optional<std::string> key;
        DataOrigin keyOrigin;
        /// So that a key given twice is found in a map of any length without a quadratic search.
        std::unordered_set<std::string> keys;
    };

    DataOrigin At(const YAML::Mark& mark) const { return {_file, mark.is_null() ? 1 : mark.line + 1}; }

    void RefuseUnclosedQuote(const YAML::Mark& mark) const {
        if (mark.is_null() || mark.pos < 0 || static_cast<std::size_t>(mark.pos) >= _text.size()) return;
        const auto start = static_cast<std::size_t>(mark.pos);
        if ((_text[start] == '"' || _text[start] == '\'') && !IsClosed(_text, start)) {
            At(mark).Fail(fmt::format("illegal EOF in scalar: the {} that opens here is never closed",
                                      _text[start] == '"' ? "double quote" : "single quote"));
        }
    }

    bool IsKeyNext() const { return !_open.empty() && _open.back().node.IsMap() && !_open.back().key; }

    /// A node starts where it stands in a list, at its key in a map; the whole file starts at its first line.
    DataNode Opened(DataNode::Kind kind, const YAML::Mark& mark) const {
        DataNode node;
        node.kind = kind;
        if (_open.empty()) {
            node.origin = {_file, 1};
        } else if (_open.back().node.IsMap()) {
            node.origin = _open.back().keyOrigin;
        } else {
            node.origin = At(mark);
        }
        return node;
    }

    void TakeKey(const std::string& key, const YAML::Mark& mark) {
        Collection& map = _open.back();
        if (!map.keys.insert(key).second) At(mark).Fail(fmt::format("{} is given twice", Quoted(key)));
        Charge(0, key.size(), mark);
        map.key = key;
        map.keyOrigin = At(mark);
    }

    void Open(DataNode::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (IsKeyNext()) At(mark).Fail("a key must be a plain name");
        if (_open.size() >= Deepest) At(mark).Fail(fmt::format("the data is nested more than {} deep", Deepest));
        if (anchor != 0) _anchors[anchor] = {std::exchange(_anchorName, {})};
        _open.push_back({Opened(kind, mark), anchor, _nodes, _textBytes, {}, {}, {}});
        Charge(1, 0, mark);
    }

    void Close() {
        Collection done = std::move(_open.back());
        _open.pop_back();
        if (done.anchor != 0) {
            // The library says no place at the end of a list or map: a copy too large is blamed where it starts.
            const std::size_t nodes = _nodes - done.nodesBefore;
            const std::size_t textBytes = _textBytes - done.textBytesBefore;
            if (IsPast(nodes, textBytes)) Refuse(done.node.origin);
            Remember(done.anchor, done.node, nodes, textBytes);
        }
        Attach(std::move(done.node));
    }

    void Place(DataNode node, YAML::anchor_t anchor, const YAML::Mark& mark) {
        Charge(1, node.text.size(), mark);
        Remember(anchor, node, 1, node.text.size(), mark);
        Attach(std::move(node));
    }

    /// The anchor keeps a copy of its node, which counts like the node itself.
    void Remember(YAML::anchor_t anchor, const DataNode& node, std::size_t nodes, std::size_t textBytes,
                  const YAML::Mark& mark) {
        if (anchor == 0) return;
        Charge(nodes, textBytes, mark);
        Remember(anchor, node, nodes, textBytes);
    }

    void Remember(YAML::anchor_t anchor, const DataNode& node, std::size_t nodes, std::size_t textBytes) {
        Anchored& anchored = _anchors[anchor];
        if (anchored.name.empty()) anchored.name = std::exchange(_anchorName, {});
        anchored.isComplete = true;
        anchored.node = node;
        anchored.nodes = nodes;
        anchored.textBytes = textBytes;
    }

    void Attach(DataNode node) {
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Collection& parent = _open.back();
        if (parent.node.IsMap()) node.key = *std::exchange(parent.key, std::nullopt);
        parent.node.items.push_back(std::move(node));
    }

    void Charge(std::size_t nodes, std::size_t textBytes, const YAML::Mark& mark) {
        if (IsPast(nodes, textBytes)) Refuse(At(mark));
    }

    bool IsPast(std::size_t nodes, std::size_t textBytes) {
        _nodes += nodes;
        _textBytes += textBytes;
        return _nodes > MostNodes || _textBytes > MostTextBytes;
    }

    [[noreturn]] static void Refuse(const DataOrigin& at) {
        at.Fail(
            fmt::format("the data grows past {} values or {} MB of text, an alias or an anchor's copy counting "
                        "in full",
                        MostNodes, MostTextBytes >> 20));
    }

    std::shared_ptr<const std::string> _file;
    std::string_view _text;
    DataNode _root;
    std::vector<Collection> _open;
    std::unordered_map<YAML::anchor_t, Anchored> _anchors;
    std::string _anchorName;
    std::size_t _nodes = 0;
    std::size_t _textBytes = 0;
    int _documents = 0;
};

void CountIn(const DataNode& node, std::size_t& nodes, std::size_t& textBytes) {
    ++nodes;
    textBytes += node.key.size() + node.text.size();
    for (const DataNode& item : node.items) CountIn(item, nodes, textBytes);
}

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
    std::string text = fmt::format("{}:{}: {}", file ? *file : "(no file)", line, CutShort(message, LongestMessage));
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    throw DataError(text);
}

void DataBudget::Charge(std::size_t nodes, std::size_t textBytes, const DataOrigin& at) {
    _nodes += nodes;
    _textBytes += textBytes;
    if (_nodes > MostNodes || _textBytes > MostTextBytes) {
        at.Fail(
            fmt::format("all the data together grows past {} values or {} MB of text, counting each file and "
                        "each copy that a base or a template makes",
                        MostNodes, MostTextBytes >> 20));
    }
}

void DataBudget::ChargeCopy(const DataNode& node, const DataOrigin& at) {
    std::size_t nodes = 0;
    std::size_t textBytes = 0;
    CountIn(node, nodes, textBytes);
    Charge(nodes, textBytes, at);
}

DataNode DataNode::Parse(const std::string& text, std::string fileName, DataBudget* whole) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    RefuseSize(text.size(), {file, 1});
    // The parser ends lines only at LF; the offsets that the builder looks at are those of the text it parses.
    const std::string fed = text.find('\r') == std::string::npos ? std::string() : WithLineFeeds(text);
    const std::string& parsed = fed.empty() ? text : fed;
    RequireUtf8(parsed, file);
    std::istringstream stream(parsed);
    Builder builder(file, parsed);
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        DataOrigin{file, std::max(error.mark.line + 1, 1)}.Fail(error.msg);
    }
    // A file within its own limits is charged whole: with this one, all the files together may grow too large.
    if (whole) whole->Charge(builder.Nodes(), builder.TextBytes(), {file, 1});
    return builder.TakeRoot();
}

void DataNode::RefuseSize(std::uintmax_t bytes, const DataOrigin& file) {
    if (bytes > MostBytes) {
        file.Fail(fmt::format("the file holds more than {} KB, the most that a data file may hold", MostBytes >> 10));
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
    // A few entries are faster to search one by one; a long map is indexed by key once, so that merging takes time
    // in proportion to the two maps' lengths, not to their product.
    constexpr std::size_t FewSearches = 64;
    if (items.size() * over.items.size() <= FewSearches) {
        for (const DataNode& entry : over.items) {
            const auto found = std::ranges::find(items, entry.key, &DataNode::key);
            if (found == items.end()) {
                items.push_back(entry);
            } else {
                found->Merge(entry);
            }
        }
        return;
    }
    // Reserved first, so that the index's views of the keys stay where they are.
    items.reserve(items.size() + over.items.size());
    std::unordered_map<std::string_view, std::size_t> indexOf;
    indexOf.reserve(items.size() + over.items.size());
    for (std::size_t i = 0; i < items.size(); ++i) indexOf.emplace(items[i].key, i);
    for (const DataNode& entry : over.items) {
        if (const auto found = indexOf.find(entry.key); found != indexOf.end()) {
            items[found->second].Merge(entry);
        } else {
            items.push_back(entry);
            indexOf.emplace(items.back().key, items.size() - 1);
        }
    }
}

void DataNode::FailExpecting(std::string_view what) const {
    const std::string found = IsScalar() ? Quoted(text) : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}{}, found {}", what, key.empty() ? "" : " for " + Quoted(key), found));
}

}  // namespace Engine
