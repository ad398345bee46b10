#pragma once

#include "platform/engine/Component.h"

namespace Game::Behaviours {

// Gives a new player the configured starting coins, Hint and Skip boosters
// once the remote configuration has decided, whatever it decided, and marks
// the record so no later run does it again. The record already started the
// player on the values in force when it was made; what the player earned or
// spent since is kept, only the difference to the configured values is
// added. Keys keep the record's own starting count.
class AppDataRemoteInitializer : public Platform::Component {
public:
    // current + (configured - given), within 0 and the largest int.
    static int Adjusted(int current, int given, int configured);

protected:
    void Awake() override;

private:
    void InitializeAssets();

    // What the record gave the new player, read as the record read it.
    int _givenHints = 0;
    int _givenSkips = 0;
    int _givenCoins = 0;
};

}  // namespace Game::Behaviours
