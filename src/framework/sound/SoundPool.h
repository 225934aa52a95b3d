#pragma once

#include "framework/sound/SoundItem.h"

namespace Vormex {

/// Hands out sounds that may overlap.
class ISoundPool {
public:
    virtual void PlaySound() = 0;
    virtual Ref<SoundItem> Get() = 0;

protected:
    ~ISoundPool() = default;
};

/// Multiplies its child SoundItem on demand, so that one effect can overlap itself.
class SoundPool : public Component, public ISoundPool {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void InitPool();
    void PlaySound() final;
    Ref<SoundItem> Get() override;

protected:
    void OnCreate() override { InitPool(); }
    virtual bool picksClips() const { return false; }

private:
    InChildren<SoundItem> _soundItem{this};
    std::optional<SimplePool<SoundItem>> _soundPool;
};

// These exist to be bound and injected by type.
class ClickSoundPool : public SoundPool {};
class PopSoundPool : public SoundPool {};
class WhooshSoundPool : public SoundPool {};

}  // namespace Vormex
