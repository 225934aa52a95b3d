#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// Flushes the persisted values when the application is paused or quits.
class SaveManager : public Component {
public:
    void Describe(Fields& fields) override;
    bool canSave() const { return _enableSaves; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool _enableSaves = true;
};

}  // namespace Vormex
