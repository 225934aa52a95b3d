/*
 * Gives each item taken from the pool a randomly picked clip, replacing the one it had.
 */
#include "framework/sound/RandomSoundPool.h"

#include "framework/helpers/ArrayExtensions.h"

namespace Vormex {

REGISTER_TYPE(RandomSoundPool);

void RandomSoundPool::Describe(Fields& fields) {
    SoundPool::Describe(fields);
    // Get picks from this list, so it needs at least one clip.
    fields.Required("soundClips", _soundClips).NotEmpty();
}

Ref<SoundItem> RandomSoundPool::Get() {
    const Ref<SoundItem> item = SoundPool::Get();
    item->source()->clip = ArrayExtensions::Random(_soundClips);
    return item;
}

}  // namespace Vormex
