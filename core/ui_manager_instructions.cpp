// The HUD's instruction panel, the microwave's minute choice and its information panel.
#include "core/time_script.h"
#include "core/ui_manager.h"
#include "household/my_manager.h"
#include "platform/class_registry.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_graphic.h"

#include <array>

namespace AS {

namespace {

constexpr float kInstructionSeconds = 3;
constexpr float kOvenInfoSeconds = 3;

void Show(const nw::Ref<nw::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void ShowButton(const nw::Ref<nw::Button>& button, bool shown) {
    if (button)
        button->Object().SetActive(shown);
}

void Write(const nw::Ref<nw::Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

// The camera focus shot belongs to the camera code; the HUD ends it through its registered
// FocusEnd operation, on whichever component of the focus object offers one.
void EndFocusShot(nw::SceneObject& focusObject) {
    for (const auto& component : focusObject.Components()) {
        const nw::Component& candidate = *component;
        if (candidate.IsDestroyed())
            continue;
        const nw::OperationInfo* end = nw::FindOperation(typeid(candidate), "FocusEnd", false);
        if (end && end->arg == nw::ArgKind::None) {
            end->invoke(focusObject, component.get(), {});
            return;
        }
    }
}

} // namespace

void UIManager::TakeCountdownTimer() {
    time = Object().Get<timeScript>();
}

void UIManager::ShowInsturction() {
    Show(PanelInstruction, true);
    if (InstructionBTn)
        InstructionBTn->interactable = false;
    // An earlier schedule stays: a second instruction is cut short by the first one's hide.
    ScheduleCall("HideInstruction", kInstructionSeconds);
}

void UIManager::HideInstruction() {
    Show(PanelInstruction, false);
    if (InstructionBTn)
        InstructionBTn->interactable = true;
}

void UIManager::InfoText(std::string Msg) {
    Write(InstructionText, std::move(Msg));
    ShowInsturction();
}

void UIManager::choose() {
    Write(chooseText, "Choose the minute ");
    Show(StovePanel, true);
}

void UIManager::chooseoff() {
    Show(StovePanel, false);
}

void UIManager::Oneminutes() {
    ChooseMinutes(1);
}

void UIManager::twoMinute() {
    ChooseMinutes(2);
}

void UIManager::threeminute() {
    ChooseMinutes(3);
}

void UIManager::ChooseMinutes(int minutes) {
    static const std::array<const char*, 3> kOvenInfo = {
        "After One Minute, Take the feeder Out from the Oven",
        "After Two Minutes, Take the feeder Out from the Oven",
        "After Three Minutes, Take the feeder Out from the Oven",
    };
    counter = minutes;
    Show(StovePanel, false);
    if (MyManager* hub = MyManager::Instance()) {
        if (hub->FocusObj) {
            EndFocusShot(*hub->FocusObj);
            hub->CanFade();
        }
    }
    StartRoutine(InfoRoutine(0, kOvenInfo[minutes - 1], kOvenInfoSeconds));
}

nw::Routine UIManager::InfoRoutine(float delay, std::string text, float disableTime) {
    co_await nw::WaitSeconds(delay);
    Focus(true);
    ShowButton(ActionBtn, false);
    Show(Panelforoveninfo, true);
    Write(afterfadetext, std::move(text));
    ScheduleCall("AfterInfoDisable", disableTime);
}

// The instruction is only written here: the player reads it when the panel is next shown.
void UIManager::AfterInfoDisable() {
    Show(Panelforoveninfo, false);
    Write(afterfadetext, "");
    Focus(false);
    Write(InstructionText, "Take the feeder out of the oven");
    ShowButton(ActionBtn, true);
}

} // namespace AS
