/*
 * Info, Warning and Error all go through Write, which prints the line at once, counts it and adds
 * it to the one history that the readers look into.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/EnumNames.h"

namespace Engine::Log {
namespace {

constexpr std::size_t KeptLines = 200;

struct History {
    std::deque<Line> recent;
    int lines = 0;
    int errors = 0;
};

History history;

void Write(Level level, std::string text) {
    // Has to come before the text is moved into the history below.
    std::fputs(fmt::format("[{}] {}\n", EnumName(level), text).c_str(), stderr);
    ++history.lines;
    if (level == Level::Error) ++history.errors;
    history.recent.push_back({level, std::move(text)});
    // Each call adds one line, so dropping one is enough; after 250 lines Recent holds 200 and
    // LineCount still gives 250.
    if (history.recent.size() > KeptLines) history.recent.pop_front();
}

}  // namespace

void Info(std::string text) {
    Write(Level::Info, std::move(text));
}
void Warning(std::string text) {
    Write(Level::Warning, std::move(text));
}
void Error(std::string text) {
    Write(Level::Error, std::move(text));
}

const std::deque<Line>& Recent() {
    return history.recent;
}
int LineCount() {
    return history.lines;
}
int ErrorCount() {
    return history.errors;
}
void Clear() {
    history = {};
}

void Failure(std::string_view where, const std::exception& error) {
    Error(fmt::format("{}: {}", where, error.what()));
}

}  // namespace Engine::Log
