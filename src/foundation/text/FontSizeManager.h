#pragma once

#include "platform/scene/Component.h"

/// Gives the label on its object one of five fixed sizes.
class FontSizeManager : public Component {
public:
    enum class FONT_SIZE { TITLE, UI, BIG, SMALL, MIN };

    static constexpr int titleSize = 40;
    static constexpr int uiSize = 30;
    static constexpr int bigSize = 50;
    static constexpr int smallSize = 24;
    static constexpr int minSize = 15;

    FONT_SIZE setting = FONT_SIZE::UI;

private:
    void Start() override;
};
