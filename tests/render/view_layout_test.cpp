// The base layout in any window: scaled by the smaller ratio and centred, never stretched.
#include <gtest/gtest.h>

#include <cmath>

#include "render/view_layout.h"

using namespace zembrol::render;

TEST(ViewLayout, KeepsItsShapeCentredInAnyWindow) {
    struct Case { int w, h; float scale; int ox, oy; };
    for (const Case& c : {Case{800, 600, 1, 0, 0}, Case{1200, 900, 1.5f, 0, 0}, Case{1100, 600, 1, 150, 0},
                          Case{1280, 1024, 1.6f, 0, 32}, Case{400, 600, 0.5f, 0, 150}}) {
        const ViewRect v = LayoutView(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(v.originX, c.ox) << c.w << "x" << c.h;
        EXPECT_EQ(v.originY, c.oy) << c.w << "x" << c.h;
        EXPECT_NEAR(Aspect(v), 343.0 / 500.0, 0.01) << "the view is never stretched";
        EXPECT_EQ(v.x, c.ox + static_cast<int>(std::lround(kBaseViewX * c.scale)));
    }
}

// The window opens at the desktop's scale when the screen has room for it, else at the
// largest quarter step that fits (192 dpi on 1280 x 1024: 1.5, a 1200 x 900 window).
TEST(ViewLayout, TheWindowScaleFollowsTheDesktopAsFarAsTheScreenAllows) {
    struct Case { int dpi, w, h; float scale; };
    for (const Case& c : {Case{96, 1280, 1024, 1}, Case{144, 1280, 1024, 1.5f}, Case{192, 1280, 1024, 1.5f},
                          Case{192, 3840, 2160, 2}, Case{120, 1920, 1080, 1.25f}, Case{288, 1920, 1080, 1.75f},
                          Case{72, 1280, 1024, 0.75f}, Case{96, 640, 480, 0.75f}, Case{96, 300, 200, 0.5f},
                          Case{192, 0, 0, 2}}) {
        EXPECT_FLOAT_EQ(WindowScale(c.dpi, c.w, c.h), c.scale) << c.dpi << " dpi on " << c.w << "x" << c.h;
    }
}
