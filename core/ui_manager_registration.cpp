// Scene-file names of the HUD's fields and operations.
#include "core/ui_manager.h"
#include "platform/class_registry.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_slider.h"

namespace AS {

// Pairs each scene-facing name with a pointer to a UIManager member, fields first and operations
// after, on the registrar c that the macro supplies. No HUD behaviour runs here; the block only
// settles which member a name stands for. In each pair the string spells the member exactly, odd
// spellings included, but the compiler checks only the pointer half. Renaming a member in C++
// therefore forces an edit of the pointer, while the string has to stay as saved scenes spell it.
NW_REGISTER_COMPONENT(UIManager) {
    // The helper is handed the registrar before this block adds its own names, so it cannot count
    // on finding them there.
    RegisterInitMode(c);
    // ActionButton here and ActionBtn further down are two separate fields. Swapping their
    // pointers would still compile if their types agree, and would bind a scene's reference to the
    // wrong member.
    c.Field("ActionButton", &UIManager::ActionButton);
    c.Field("ControlsGroup", &UIManager::ControlsGroup);
    c.Field("HUDIndicatorGroup", &UIManager::HUDIndicatorGroup);
    c.Field("MissionRewardTxt", &UIManager::MissionRewardTxt);
    c.Field("MissionCompletePanel", &UIManager::MissionCompletePanel);
    c.Field("MissionFailedPanel", &UIManager::MissionFailedPanel);
    c.Field("Loading", &UIManager::Loading);
    c.Field("LoadingSlider", &UIManager::LoadingSlider);
    c.Field("LoadingText", &UIManager::LoadingText);
    c.Field("CurrentActivity", &UIManager::CurrentActivity);
    c.Field("isPause", &UIManager::isPause);
    c.Field("Pausepanel", &UIManager::Pausepanel);
    c.Field("PlayerControls", &UIManager::PlayerControls);
    c.Field("CarControls", &UIManager::CarControls);
    c.Field("forFocusControls", &UIManager::forFocusControls);
    c.Field("RockPaperScissorPanel", &UIManager::RockPaperScissorPanel);
    c.Field("BeginBtn", &UIManager::BeginBtn);
    c.Field("PanelInstruction", &UIManager::PanelInstruction);
    c.Field("InstructionText", &UIManager::InstructionText);
    c.Field("InstructionBTn", &UIManager::InstructionBTn);
    c.Field("StovePanel", &UIManager::StovePanel);
    c.Field("chooseText", &UIManager::chooseText);
    c.Field("counter", &UIManager::counter);
    c.Field("ActionBtn", &UIManager::ActionBtn);
    c.Field("Panelforoveninfo", &UIManager::Panelforoveninfo);
    c.Field("afterfadetext", &UIManager::afterfadetext);
    c.Field("TimePanel", &UIManager::TimePanel);

    // Scenes can refer to these methods by text, so a search for C++ callers does not show every
    // use. Before removing or renaming one that looks uncalled, search the scene files for its
    // string as well.
    c.Operation("Focus", &UIManager::Focus);
    c.Operation("MissionComplete", &UIManager::MissionComplete);
    c.Operation("MissionFailed", &UIManager::MissionFailed);
    c.Operation("Pause", &UIManager::Pause);
    c.Operation("Resume", &UIManager::Resume);
    c.Operation("CheckForPause", &UIManager::CheckForPause);
    c.Operation("Home", &UIManager::Home);
    c.Operation("Restart", &UIManager::Restart);
    c.Operation("Next", &UIManager::Next);
    c.Operation("LoaderScene", &UIManager::LoaderScene);
    c.Operation("LoadScene", &UIManager::LoadScene);
    c.Operation("SkipLevel", &UIManager::SkipLevel);
    c.Operation("CurrentFail", &UIManager::CurrentFail);
    c.Operation("OffPlayerControls", &UIManager::OffPlayerControls);
    c.Operation("ONPlayerControls", &UIManager::ONPlayerControls);
    c.Operation("OffMainPlayerBtns", &UIManager::OffMainPlayerBtns);
    c.Operation("ForFocusControlsOn", &UIManager::ForFocusControlsOn);
    c.Operation("ForFocusControlsOff", &UIManager::ForFocusControlsOff);
    c.Operation("RockPAnelActive", &UIManager::RockPAnelActive);
    c.Operation("RockPAnelDeactive", &UIManager::RockPAnelDeactive);
    c.Operation("BeginButton", &UIManager::BeginButton);
    c.Operation("RateUS", &UIManager::RateUS);
    c.Operation("ShowInsturction", &UIManager::ShowInsturction);
    c.Operation("HideInstruction", &UIManager::HideInstruction);
    c.Operation("InfoText", &UIManager::InfoText);
    c.Operation("choose", &UIManager::choose);
    c.Operation("chooseoff", &UIManager::chooseoff);
    c.Operation("Oneminutes", &UIManager::Oneminutes);
    c.Operation("twoMinute", &UIManager::twoMinute);
    c.Operation("threeminute", &UIManager::threeminute);
    c.Operation("AfterInfoDisable", &UIManager::AfterInfoDisable);
}

} // namespace AS
