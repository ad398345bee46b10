/*
 * Listens for level updates only while the stored flag is 0. Updates without a session, on level 1
 * or on a shared level leave the listener bound, so a later one can still qualify; the first that
 * does ends the listening, makes the request and stores the flag.
 */
#include "outreach/NotificationRequestBehaviour.h"

#include "outreach/NotificationController.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"

void NotificationRequestBehaviour::OnEnable() {
    if (Platform::PlayerPrefs::GetInt(kNotificationAskedKey, 0) != 0) return;
    if (Game::Behaviours::LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &NotificationRequestBehaviour::OnLevelUpdated);
}

void NotificationRequestBehaviour::OnDisable() {
    _live.Clear();
}

void NotificationRequestBehaviour::OnLevelUpdated(bool) {
    const Game::Controllers::ILevelSession* session = Game::Controllers::ILevelSession::Current();
    // A shared level is not the player's progress past the first level.
    if (!session || session->LevelNo() == 1 || session->IsShared()) return;
    Platform::Log::Info("Request Notification");
    // Dropped before the request, so further updates in this run cannot ask again.
    _live.Clear();
    if (auto* notifications = Game::Controllers::NotificationController::Instance())
        notifications->RequestAuthorization();
    Platform::PlayerPrefs::SetInt(kNotificationAskedKey, 1);
}
