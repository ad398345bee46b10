/*
 * Compares the bank's chapter count with two once, in Awake, and changes nothing if the bank or
 * the list is missing.
 */
#include "progress/map/ChapterScrollSwitchBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CircularList.h"
#include "progress/map/ChapterListBank.h"

namespace Game::Behaviours {

void ChapterScrollSwitchBehaviour::Awake() {
    ChapterListBank* bank = _chapterBank.Get();
    if (Platform::CircularList* list = _circularScroll.Get(); list && bank)
        list->gameObject().SetActive(bank->GetContentCount() != 2);
}

}  // namespace Game::Behaviours
