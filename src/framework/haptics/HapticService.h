#pragma once

#include "engine/inject/Installer.h"
#include "framework/Framework.h"

namespace Vormex {

/// Nine kinds of short tap, sent while the service is enabled.
class IHapticService {
public:
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Construct() = 0;

    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;

protected:
    virtual ~IHapticService() = default;
};

/// Sends the taps to the device's haptics.
class HapticService : public Service, public IHapticService {
public:
    bool enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool playing() const { return _playing; }
    void Construct() override;

    void Selection() override { Send(Kind::Selection); }
    void Success() override { Send(Kind::Success); }
    void Warning() override { Send(Kind::Warning); }
    void Failure() override { Send(Kind::Failure); }
    void LightImpact() override { Send(Kind::Light); }
    void MediumImpact() override { Send(Kind::Medium); }
    void HeavyImpact() override { Send(Kind::Heavy); }
    void RigidImpact() override { Send(Kind::Rigid); }
    void SoftImpact() override { Send(Kind::Soft); }

private:
    /// In the order of the device's type values.
    enum class Kind { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft };

    void Send(Kind kind);

    bool _enabled = true;
    bool _playing = false;
};

/// Binds the haptic service, for the project's context.
class HapticServiceProjectInstaller : public InstallerAsset {
public:
    void InstallBindings(Container& container) override;
    /// Only there to name the plain vibration, for which a phone wants a permission.
    [[noreturn]] void DummyVibrate() const;
};

}  // namespace Vormex
