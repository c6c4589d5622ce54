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

    std::shared_ptr<nw::AsyncOperation> operation;
    nw::Ref<GameManager> gameManager;
    bool isFocus = false;
    nw::Ref<SceneDataHandler> sceneData;
};

} // namespace AS
