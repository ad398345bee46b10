#pragma once

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/ui/CircularList.h"
#include "progress/map/ChapterContent.h"

namespace Game::Behaviours {

// What the chapter picker lists: the chapters reached in one mode, 1 up to
// the mode's frontier chapter, on a wheel of an odd number of boxes (at most
// nine; two for exactly two chapters).
class ChapterListBank : public Platform::Component, public Platform::ICircularListSource {
public:
    GameMode Mode() const { return _mode; }
    void SetMode(GameMode mode) { _mode = mode; }  // by the panel, before the list asks

    // The same reused content each time, numbered (index mod count) + 1.
    Platform::ListContent& GetListContent(int index) override;
    // The frontier chapter of the mode; std::invalid_argument "Mode not found"
    // for a value outside GameMode.
    int GetContentCount() override;
    int GetBoxCount() override { return BoxCountFor(GetContentCount()); }

    // 2 for two chapters; min(n, 9) for an odd n or above 8; n - 1 for 4, 6, 8.
    static int BoxCountFor(int contentCount);

private:
    GameMode _mode = GameMode::Classic;
    ChapterContent _content;
};

}  // namespace Game::Behaviours
