/*
 * Builds the HUD scene that the instruction tests derive from. Member initialisers create the
 * engine, the HUD object and its two components; the constructor body then hangs the widgets on
 * them, activates the HUD and runs one frame. Derived fixtures add their own objects after that,
 * so these appear in a scene whose HUD has already started. Tests then advance time with Run and
 * read the widgets through Shown and Visible.
 */
#pragma once
// A HUD with the instruction panel, the minute-choice panel, the oven information panel and the
// countdown, each a hidden object as the controller scene keeps them, on a fresh engine.
#include "core/time_script.h"
#include "core/ui_manager.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_graphic.h"

#include <gtest/gtest.h>
#include <string>

namespace instructions_test {

class HudTest : public ::testing::Test {
protected:
    HudTest() {
        hudObject.SetActive(false); // wire everything before the HUD's creation
        hud.InitFromGameManager = false;
        hud.PanelInstruction = &Hidden("Instruction");
        hud.InstructionText = &Child(*hud.PanelInstruction, "Text").Add<nw::Text>();
        hud.InstructionBTn =
            &nw::CreateObject("InstructionButton", &hudObject.GetTransform()).Add<nw::Button>();
        hud.StovePanel = &Hidden("Stove");
        hud.chooseText = &Child(*hud.StovePanel, "Question").Add<nw::Text>();
        hud.ActionBtn = &nw::CreateObject("TakeOutButton", &hudObject.GetTransform()).Add<nw::Button>();
        hud.Panelforoveninfo = &Hidden("OvenInfo");
        hud.afterfadetext = &Child(*hud.Panelforoveninfo, "Text").Add<nw::Text>();
        hud.TimePanel = &Hidden("TimePanel");
        timer.TextTime = &Child(*hud.TimePanel, "Time").Add<nw::Text>();
        hud.PlayerControls = &nw::CreateObject("PlayerControls", &hudObject.GetTransform());
        hudObject.SetActive(true);
        engine.Frame(dt); // the HUD's start
    }
    // Makes a panel under the HUD that is switched off itself, so it stays hidden when the HUD
    // object is activated later.
    nw::SceneObject& Hidden(const std::string& name) {
        nw::SceneObject& o = nw::CreateObject(name, &hudObject.GetTransform());
        o.SetActive(false);
        return o;
    }
    static nw::SceneObject& Child(nw::SceneObject& parent, const std::string& name) {
        return nw::CreateObject(name, &parent.GetTransform());
    }
    // Steps in frames of dt, so one second is about 60 frames and checks near a deadline need a
    // small margin.
    void Run(float seconds) { engine.RunSeconds(seconds, dt); }
    std::string Shown(const nw::Ref<nw::Text>& text) const { return text->text; }
    bool Visible(const nw::Ref<nw::SceneObject>& o) const { return o->ActiveSelf(); }

    const float dt = 1.0f / 60.0f;
    // Members are initialised in declaration order: the engine has to come before the objects
    // created on it, and hudObject before its components.
    nw::Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    nw::SceneObject& hudObject = nw::CreateObject("HUD");
    AS::UIManager& hud = hudObject.Add<AS::UIManager>();
    timeScript& timer = hudObject.Add<timeScript>();
};

} // namespace instructions_test
