#include "framework/sound/SoundPool.h"

namespace Vormex {

REGISTER_TYPE(SoundPool);
REGISTER_TYPE(ClickSoundPool);
REGISTER_TYPE(PopSoundPool);
REGISTER_TYPE(WhooshSoundPool);

void SoundPool::Describe(Fields& fields) {
    fields.Operation("PlaySound", [this] { PlaySound(); });
}

void SoundPool::Check(const Checker& check) {
    // On the pool's own object, every copy of the item would be another pool.
    check.That(_soundItem && _soundItem->GetObject() != GetObject(), "a sound pool needs a SoundItem on a child");
    const Ref<AudioSource> source = _soundItem->source();
    check.That(picksClips() || (source && source->clip), "the sound of a pool needs a clip");
}

void SoundPool::InitPool() {
    if (!_soundPool) {
        // The original may be in the middle of a fade when it is copied.
        const auto restoreVolume = [this](int, Ref<SoundItem> copy) {
            copy->SetStartVolume(_soundItem->startVolume());
        };
        _soundPool.emplace(_soundItem, 0, GetObject(), restoreVolume);
        _soundPool->disableOnReturn = false;
        _soundPool->AddItem(_soundItem);
    }
    _soundPool->Initialize();
}

void SoundPool::PlaySound() {
    Get()->Play();
}

Ref<SoundItem> SoundPool::Get() {
    InitPool();
    return _soundPool->Get();
}

}  // namespace Vormex
