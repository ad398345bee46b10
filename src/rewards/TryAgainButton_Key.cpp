#include "rewards/TryAgainButton_Key.h"

#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

void TryAgainButton_Key::OnClick() {
    AppData& data = AppData::Instance();
    if (data.KeyBooster() <= 0) return;
    data.SetKeyBooster(data.KeyBooster() - 1);
    TryAgain();
}

}  // namespace Game::Behaviours
