/*
 * Starts the chosen clip at the set volume on enabling; without an audio system it does nothing.
 */
#include "services/audio/PlaySoundOnEnable.h"

namespace Game::Behaviours {

void PlaySoundOnEnable::OnEnable() {
    if (_audio) _audio->Play(_clip, _volume);
}

}  // namespace Game::Behaviours
