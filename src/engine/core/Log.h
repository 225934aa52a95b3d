#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>

/// The process's log: every line goes to the standard error stream, and the latest are kept for the console.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);

/// The latest lines, oldest first.
const std::deque<Line>& Recent();
/// Lines and errors written since the last Clear, also those that no longer fit in Recent.
int LineCount();
int ErrorCount();
void Clear();

void Failure(std::string_view where, const std::exception& error);

/// Runs one hook or callback; what it throws is logged as an error, so that the frame goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Failure(where, error);
    }
}

}  // namespace Engine::Log
