#pragma once
// The in-game HUD of a gameplay scene: focus mode, the HUD fader, the mission-complete and
// mission-failed screens, pause, the ways out of the scene through the loading panel, skip and
// fail, the control-set switches, the rock-paper-scissors panel and the store link.
#include "core/init_mode.h"
#include "core/singleton.h"
#include "core/tick_contract.h"
#include "platform/async_operation.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

#include <memory>
#include <string>

namespace nw {
class Button;
class CanvasGroup;
class SceneObject;
class Slider;
class Text;
} // namespace nw

class timeScript;

namespace AS {

class GameManager;
class SceneDataHandler;

class UIManager : public nw::Component,
                  public SceneSingleton<UIManager>,
                  public InitFromGameManagerMode<UIManager>,
                  public IUpdateOptimizer {
public:
    // Scene references.
    nw::Ref<nw::Button> ActionButton;
    nw::Ref<nw::CanvasGroup> ControlsGroup;
    nw::Ref<nw::CanvasGroup> HUDIndicatorGroup;
    nw::Ref<nw::Text> MissionRewardTxt;
    nw::Ref<nw::SceneObject> MissionCompletePanel;
    nw::Ref<nw::SceneObject> MissionFailedPanel;
    nw::Ref<nw::SceneObject> Loading;
    nw::Ref<nw::Slider> LoadingSlider;
    nw::Ref<nw::Text> LoadingText;
    nw::Ref<nw::SceneObject> Pausepanel;
    nw::Ref<nw::SceneObject> PlayerControls;
    nw::Ref<nw::SceneObject> CarControls;
    nw::Ref<nw::SceneObject> forFocusControls;
    nw::Ref<nw::SceneObject> RockPaperScissorPanel;
    nw::Ref<nw::SceneObject> BeginBtn;

    // Instruction panel, minute choice and countdown (ui_manager_instructions.cpp).
    nw::Ref<nw::SceneObject> PanelInstruction;
    nw::Ref<nw::Text> InstructionText;
    nw::Ref<nw::Button> InstructionBTn; // not interactable while the panel shows
    nw::Ref<nw::SceneObject> StovePanel;
    nw::Ref<nw::Text> chooseText;
    int counter = 0; // the minutes chosen for the feeder, 1 to 3; 0 until a choice
    nw::Ref<nw::Button> ActionBtn;
    nw::Ref<nw::SceneObject> Panelforoveninfo;
    nw::Ref<nw::Text> afterfadetext;
    nw::Ref<nw::SceneObject> TimePanel;
    nw::Ref<timeScript> time; // taken at start from the HUD's own object

    // The activity number stored when the HUD started; Restart goes back to it.
    int CurrentActivity = 0;
    bool isPause = false;

    void Init();

    // Focus mode hides the player's controls, makes them inert and stops the input moving the
    // character; the HUD groups fade out meanwhile.
    void Focus(bool focus);
    bool IsFocus() const { return isFocus; }
    void MissionComplete(int Coins);
    void MissionFailed();
    void Pause();
    void Resume();
    void CheckForPause();

    // Ways out, through the loading panel.
    void Home();
    void Restart();
    void Next();
    void LoaderScene();
    void LoadScene(std::string str);

    void SkipLevel();
    void CurrentFail();

    void OffPlayerControls();
    void ONPlayerControls();
    void OffMainPlayerBtns();
    void ForFocusControlsOn();
    void ForFocusControlsOff();
    void RockPAnelActive();
    void RockPAnelDeactive();
    void BeginButton();
    void RateUS();

    // Shows the instruction panel for 3 seconds of game time; every call schedules its own hide.
    void ShowInsturction();
    void HideInstruction();
    void InfoText(std::string Msg);
    void choose();
    void chooseoff();
    void Oneminutes();
    void twoMinute();
    void threeminute();
    void AfterInfoDisable();

    // The HUD fader.
    void TickUpdate() override;
    void AddUpdate() override;
    void RemoveUpdate() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    // Loads the level scene of activity number `activity`; no load when the table has no such entry.
    void LoadActivityScene(int activity);
    nw::Routine LoadingRoutine(std::string scene);
    GameManager* Manager() const;
    void TakeCountdownTimer();
    void ChooseMinutes(int minutes);
    nw::Routine InfoRoutine(float delay, std::string text, float disableTime);

    std::shared_ptr<nw::AsyncOperation> operation;
    nw::Ref<GameManager> gameManager;
    bool isFocus = false;
    nw::Ref<SceneDataHandler> sceneData;
};

} // namespace AS
