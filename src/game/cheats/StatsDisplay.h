#pragma once

#include "game/Game.h"

namespace Engine {
class Text;
}

namespace GameCore {

/// Samples the frame rate and the memory in use, on real time.
class StatsDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    float currentFrameRate() const { return _currentFrameRate; }
    // In MiB.
    float totalAllocatedMemory() const { return _totalAllocatedMemory; }
    float totalReservedMemory() const { return _totalReservedMemory; }
    float monoUsedSize() const { return _monoUsedSize; }

    std::string currentFrameRateString() const;
    std::string totalAllocatedMemoryString() const { return FormatMemory(_totalAllocatedMemory); }
    std::string totalReservedMemoryString() const { return FormatMemory(_totalReservedMemory); }
    std::string monoUsedSizeString() const { return FormatMemory(_monoUsedSize); }
    /// With one decimal and grouped thousands: "1,234.5".
    static std::string FormatMemory(float mebibytes);

    /// The seconds between two samples.
    float checkInterval = 0.5f;

protected:
    /// There is a new sample.
    virtual void OnUpdate() = 0;

private:
    void OnFrame() override;
    void Sample();

    float _currentFrameRate = 0;
    float _totalAllocatedMemory = 0;
    float _totalReservedMemory = 0;
    float _monoUsedSize = 0;
    int _currentPassedFrames = 0;
    float _currentPassedTime = 0;
};

/// Shows each sample in four labels.
class StatsDisplayCanvas : public StatsDisplay {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> container() const { return _container; }

protected:
    void OnUpdate() override;

private:
    Ref<SceneObject> _container;
    Ref<Text> _txtFPS;
    Ref<Text> _txtTotalAllocatedMemory;
    Ref<Text> _txtTotalReservedMemory;
    Ref<Text> _txtMonoUsedSize;
    std::string _fpsPrefix = "FPS:";
    std::string _totalAllocatedMemoryPrefix = "TAM:";
    std::string _totalReservedMemoryPrefix = "TRM:";
    std::string _monoUsedSizePrefix = "MUS:";
};

}  // namespace GameCore
