#pragma once
// Moves a HUD element saved in a level scene into the controller scene's HUD: on the first frame on
// which a game manager exists (the controller scene has loaded), its object goes under the HUD's
// controls, keeping its placement on screen, and the component removes itself.
#include "platform/component.h"

class UISender : public nw::Component {
public:
    void OnFrame() override;
};
