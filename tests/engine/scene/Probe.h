/*
 * Gives the scene tests a component that writes down each of its hooks, in order, as they run.
 * Probes add to one Trace kept by the current run, and a test takes the lines out to compare them.
 */
#pragma once

#include "tests/support/RunTest.h"

namespace Testing {

/// What the probes of a run went through, as "name:hook".
struct Trace {
    // Leaves the list empty, so the next call returns just what happened since this one.
    static std::vector<std::string> Take() { return std::exchange(Run::Get<Trace>().lines, {}); }
    static void Add(std::string line) { Run::Get<Trace>().lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
};

/// Traces its hooks, and has a field of each common kind.
class Probe : public Component {
public:
    enum class Mood { Calm, Angry };

    void Describe(Fields& fields) override {
        fields.Optional("count", count).AtLeast(0);
        fields.Optional("mood", mood);
        fields.Optional("color", color);
        fields.Optional("target", target);
        fields.Optional("friends", friends);
        fields.Optional("failsIn", failsIn);
    }

    int count = 0;
    Mood mood = Mood::Calm;
    Color color;
    Ref<SceneObject> target;
    std::vector<Ref<Probe>> friends;
    std::string failsIn;

protected:
    void Construct() override { Note("inject"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) const {
        Trace::Add(GetObject()->name + ":" + hook);
        // The hook is noted before it throws, so a failing hook still shows up in the trace.
        // failsIn holds the noted word, such as "frame", not the method's name.
        if (hook == failsIn) throw std::runtime_error("broken");
    }
};

}  // namespace Testing
