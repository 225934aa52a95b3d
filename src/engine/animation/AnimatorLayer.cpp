/*
 * Reads the written form of a layer, its states and its transitions, and splits each condition
 * sentence into tests of one parameter. Names are kept as text with their origin, and their index
 * means nothing until the controller resolves it. HoldsFor then judges a test by the parameter's
 * current value.
 */
#include "engine/animation/AnimatorLayer.h"

#include <iterator>
#include <sstream>

namespace Engine {
namespace {

using Test = AnimatorCondition::Test;

AnimatorCondition ReadCondition(std::span<const std::string> words, const DataNode& node) {
    static const std::map<std::string, Test> tests{
        {">", Test::Above}, {"<", Test::Below}, {"==", Test::Equal}, {"!=", Test::Unequal}};
    // A name alone asks for anything but 0, the default `value`, and "not" asks for exactly 0.
    if (words.size() == 1) return {{words[0], node.origin}, Test::Unequal};
    if (words.size() == 2 && words[0] == "not") return {{words[1], node.origin}, Test::Equal};
    if (words.size() != 3 || !tests.contains(words[1])) {
        node.FailExpecting("conditions such as \"Hit and not Dead and Speed > 0.1\"");
    }
    const DataNode number{.kind = DataNode::Kind::Scalar, .text = words[2], .origin = node.origin};
    return {{words[0], node.origin}, tests.at(words[1]), number.AsFloat()};
}

}  // namespace

void ReadValue(const DataNode& node, IndexedName& name) {
    name = {node.AsText(), node.origin};
}

void ReadValue(const DataNode& node, AnimatorConditions& conditions) {
    // The extra "and" closes the last condition, so "Hit and Speed > 0.1" gives two. Words are
    // split at white space alone: "Speed>0.1" would be read as one name. Empty text, or two "and"
    // in a row, leaves no words and fails in ReadCondition.
    std::istringstream sentence(node.AsText() + " and");
    std::vector<std::string> words;
    for (std::string word; sentence >> word;) {
        if (word == "and") {
            conditions.all.push_back(ReadCondition(std::exchange(words, {}), node));
        } else {
            words.push_back(word);
        }
    }
}

bool AnimatorCondition::HoldsFor(float parameterValue) const {
    if (test == Test::Above) return parameterValue > value;
    if (test == Test::Below) return parameterValue < value;
    // For 1 against 0 the values differ, so Equal gives false and Unequal true.
    return (parameterValue == value) == (test == Test::Equal);
}

void AnimatorState::Describe(Fields& fields) {
    fields.Optional("clip", clips);
    fields.Optional("blend", blend);
    // A state plays at most a hundred times as fast as its clips.
    fields.Optional("speed", speed).Within(0, 100);
    fields.Optional("speedParameter", speedParameter);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields.Optional("from", from);
    fields.Required("to", to);
    fields.Optional("when", when);
    fields.Optional("exitTime", exitTime);
    fields.Optional("fade", fade).AtLeast(0);
}

void AnimatorLayer::Describe(Fields& fields) {
    fields.Required("states", statesByName);
    fields.Required("start", start);
    fields.Optional("transitions", transitions);
    fields.Optional("additive", additive);
}

}  // namespace Engine
