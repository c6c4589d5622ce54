#pragma once
// Visible widgets: images and texts. Each covers a rectangle of the screen in normalised
// coordinates (0..1 on both axes, origin bottom left); a graphic that is a raycast target catches the
// touches inside its rectangle, whatever its alpha.
#include "platform/component.h"
#include "platform/math.h"

#include <string>

namespace nw {

struct ScreenPoint {
    float x = 0, y = 0;
};

struct UIRect {
    float x = 0, y = 0, width = 1, height = 1; // the whole screen by default

    bool Contains(ScreenPoint p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    ScreenPoint Centre() const { return {x + width / 2, y + height / 2}; }
};

class Graphic : public Component {
public:
    Color color = Color::white();
    UIRect rect;
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    std::string sprite; // a sprite asset by name
    float fillAmount = 1;
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; } // labels do not catch touches unless asked to
    std::string text;

    void SetText(std::string value) { text = std::move(value); }
};

} // namespace nw
