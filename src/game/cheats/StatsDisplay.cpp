/*
 * Counts frames and adds up their time until checkInterval is reached, then takes one sample of
 * the average frame rate and the memory counters. Sample stores the values, clears the counts and
 * calls OnUpdate last, so a subclass reads finished figures there. The canvas version writes them
 * to its labels.
 */
#include "game/cheats/StatsDisplay.h"

#include "engine/device/MemoryCounters.h"
#include "engine/ui/Text.h"

namespace GameCore {
namespace {

float Mebibytes(std::size_t bytes) {
    constexpr float BytesPerMebibyte = 1024 * 1024;
    return static_cast<float>(bytes) / BytesPerMebibyte;
}

}  // namespace

REGISTER_TYPE(StatsDisplayCanvas);

void StatsDisplay::Describe(Fields& fields) {
    fields.Optional("checkInterval", checkInterval).Positive();
}

void StatsDisplay::OnFrame() {
    ++_currentPassedFrames;
    // Unscaled time keeps the figure true while the game is slowed down or paused.
    _currentPassedTime += Time::UnscaledDelta();
    if (_currentPassedTime >= checkInterval) Sample();
}

void StatsDisplay::Sample() {
    // This is the average over the whole window and not the last frame's rate: 30 frames in 0.5
    // seconds give 60. The divisor is the time that really passed, which may be a little over the
    // interval.
    _currentFrameRate = static_cast<float>(_currentPassedFrames) / _currentPassedTime;
    const MemoryCounters memory = MemoryCounters::Read();
    _totalAllocatedMemory = Mebibytes(memory.totalAllocated);
    _totalReservedMemory = Mebibytes(memory.totalReserved);
    _monoUsedSize = Mebibytes(memory.heapUsed);
    _currentPassedFrames = 0;
    _currentPassedTime = 0;
    OnUpdate();
}

std::string StatsDisplay::currentFrameRateString() const {
    // The sum of the frames' times is a hair off, which must not turn a steady 60 into 59.
    constexpr float RoundingSlack = 0.001f;
    // With the slack, 59.9995 becomes 60.0005 and shows as 60, while 59.9 still shows as 59.
    return std::to_string(ToInt(_currentFrameRate + RoundingSlack));
}

std::string StatsDisplay::FormatMemory(float mebibytes) {
    // Rounding once to whole tenths lets the carry reach the integer part: 9.96 becomes 100 tenths
    // and prints as 10.0, where rounding the decimal alone would give a tenth digit of 10.
    const int tenths = RoundToInt(mebibytes * 10.0);
    return fmt::format("{}.{}", fmt::group_digits(tenths / 10), tenths % 10);
}

void StatsDisplayCanvas::Describe(Fields& fields) {
    // The base class describes checkInterval, which could not be set on the canvas without this
    // call.
    StatsDisplay::Describe(fields);
    fields.Required("container", _container);
    fields.Required("txtFPS", _txtFPS);
    fields.Required("txtTotalAllocatedMemory", _txtTotalAllocatedMemory);
    fields.Required("txtTotalReservedMemory", _txtTotalReservedMemory);
    fields.Required("txtMonoUsedSize", _txtMonoUsedSize);
    fields.Optional("fpsPrefix", _fpsPrefix);
    fields.Optional("totalAllocatedMemoryPrefix", _totalAllocatedMemoryPrefix);
    fields.Optional("totalReservedMemoryPrefix", _totalReservedMemoryPrefix);
    fields.Optional("monoUsedSizePrefix", _monoUsedSizePrefix);
}

// Runs once a sample rather than once a frame, so the texts are rebuilt about twice a second at
// the default interval.
void StatsDisplayCanvas::OnUpdate() {
    _txtFPS->text = _fpsPrefix + currentFrameRateString();
    _txtTotalAllocatedMemory->text = _totalAllocatedMemoryPrefix + totalAllocatedMemoryString();
    _txtTotalReservedMemory->text = _totalReservedMemoryPrefix + totalReservedMemoryString();
    _txtMonoUsedSize->text = _monoUsedSizePrefix + monoUsedSizeString();
}

}  // namespace GameCore
