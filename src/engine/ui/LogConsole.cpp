/*
 * Rebuilds a label from the newest log lines in the late frame step, whenever the log's line count
 * differs from the one last shown and the canvas is enabled.
 */
#include "engine/ui/LogConsole.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr std::size_t LongestLine = 160;

std::string_view ColorOf(Log::Level level) {
    if (level == Log::Level::Info) return "white";
    return level == Log::Level::Warning ? "gold" : "danger";
}

}  // namespace

REGISTER_TYPE(LogConsole);

Ref<LogConsole> LogConsole::Instance() {
    return Run::Get<World>().Find<LogConsole>();
}

void LogConsole::Describe(Fields& fields) {
    fields.Optional("label", _label);
    fields.Optional("lines", _lines).AtLeast(1);
}

void LogConsole::Check(const Checker& check) {
    check.That(_canvas && _label, "a LogConsole needs a Canvas on its object, and a label");
}

int LogConsole::Switch() {
    _canvas->SetEnabled(!_canvas->IsEnabled());
    return _canvas->IsEnabled() ? 1 : 0;
}

void LogConsole::OnLateFrame() {
    // The count stays as it was while the canvas is disabled, so lines logged meanwhile appear
    // once Switch enables it.
    if (!_label || !_canvas->IsEnabled() || _shownLineCount == Log::LineCount()) return;
    _shownLineCount = Log::LineCount();
    _label->text.clear();
    const auto& recent = Log::Recent();
    // Goes back _lines entries from the end, or to the beginning when the log holds fewer.
    for (auto line = recent.end() - std::min<std::ptrdiff_t>(_lines, std::ssize(recent)); line != recent.end();
         ++line) {
        _label->text += fmt::format("<color={}>{}</color>\n", ColorOf(line->level), line->text.substr(0, LongestLine));
    }
}

}  // namespace Engine
