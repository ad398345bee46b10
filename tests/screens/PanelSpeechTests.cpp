/*
 * Builds a small popup out of real engine objects and checks the sentence made for it: the title
 * first, then the captions of the buttons that can be pressed. The body text is present on the
 * card but never spoken.
 */
#include "screens/PanelSpeech.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

using Game::Behaviours::PanelSpeech;
using Platform::GameObject;

namespace {

// A button as the popups build it: the Button with its caption in a child.
Platform::Button* AddButton(GameObject& card, const std::string& caption) {
    GameObject* object = GameObject::Create(caption + "Button", &card);
    auto* button = object->AddComponent<Platform::Button>();
    GameObject::Create("Caption", object)->AddComponent<Platform::Text>()->SetText(caption);
    return button;
}

TEST(PanelSpeech, ReadsTheTitleAndTheButtonsThatCanBePressed) {
    Platform::EngineHarness harness;
    GameObject* panel = GameObject::Create("Popup");
    GameObject* card = GameObject::Create("Card", panel);
    GameObject::Create("Body", card)->AddComponent<Platform::Text>()->SetText("Difference: 0");
    GameObject::Create("Title", card)->AddComponent<Platform::Text>()->SetText("Level complete");
    AddButton(*card, "Share");
    AddButton(*card, "Next");
    // Locked is visible but not interactable, Hidden is interactable but inactive. Either state
    // alone is enough to keep a caption out of the list.
    AddButton(*card, "Locked")->SetInteractable(false);
    AddButton(*card, "Hidden")->gameObject().SetActive(false);
    EXPECT_EQ(PanelSpeech(*panel), "Level complete. Buttons: Share, Next.");

    // Without an active title its full stop goes too, so the text begins straight at the buttons.
    card->FindChild("Title")->SetActive(false);
    EXPECT_EQ(PanelSpeech(*panel), "Buttons: Share, Next.");
}

}  // namespace
