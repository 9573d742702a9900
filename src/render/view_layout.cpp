// View layout.
#include "render/view_layout.h"

#include <algorithm>
#include <cmath>

namespace zembrol::render {

float WindowScale(int dpi, int usableWidth, int usableHeight) {
    // The desktop scale is dpi / 96, so dpi 144 gives 1.5. An unknown dpi counts as 1.
    const float desktop = dpi > 0 ? static_cast<float>(dpi) / 96.0f : 1.0f;
    if (usableWidth <= 0 || usableHeight <= 0) return desktop;
    const float fit = std::min(static_cast<float>(usableWidth) / kBaseWindowWidth,
                               static_cast<float>(usableHeight) / kBaseWindowHeight);
    if (desktop <= fit) return desktop;
    // For a 1366 x 700 usable area, fit = min(1.7075, 1.1667). At desktop 1.5 this returns
    // floor(4.667) / 4 = 1.0.
    return std::max(0.5f, std::floor(fit * 4.0f) / 4.0f);
}

ViewRect LayoutView(int w, int h) {
    ViewRect v;
    if (w <= 0 || h <= 0) return v;
    // A 1600 x 900 drawable gives scale 1.5, origin (200, 0) and a view at (236, 75), 515 x 750 in
    // size, since lround rounds 514.5 up.
    v.scale = std::min(static_cast<float>(w) / kBaseWindowWidth, static_cast<float>(h) / kBaseWindowHeight);
    v.originX = static_cast<int>(std::lround((w - kBaseWindowWidth * v.scale) / 2));
    v.originY = static_cast<int>(std::lround((h - kBaseWindowHeight * v.scale) / 2));
    v.x = v.originX + static_cast<int>(std::lround(kBaseViewX * v.scale));
    v.y = v.originY + static_cast<int>(std::lround(kBaseViewY * v.scale));
    v.width = std::max(1, static_cast<int>(std::lround(kBaseViewWidth * v.scale)));
    v.height = std::max(1, static_cast<int>(std::lround(kBaseViewHeight * v.scale)));
    return v;
}

}  // namespace zembrol::render
