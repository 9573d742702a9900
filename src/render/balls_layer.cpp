// The indicator, the light markers and the ball column.
#include "render/balls_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/files.h"
#include "render/meshes.h"
#include "render/textures.h"

namespace zembrol::render {

// Loads chb.bmp from the fixed texture files into texChb_, which DrawIndicator binds. The load's
// result is not used here.
void BallsLayer::LoadIndicatorTexture() { d_LoadTex32x32(&texChb_, kit_.Fixed("chb.bmp"), kit_.log); }

void BallsLayer::InitBalls() {
    // The column is drawn with the small shape, as it always was; the mesh is the ball
    // object's own.
    const bool mesh = ballMesh_.Upload(BallMesh(0.5f), GL_TRIANGLES);
    // texture stays true only when the file exists and then loads. A missing file is reported with
    // its path, and no decode is tried.
    bool texture = true;
    if (!platform::FileExists(kit_.Fixed("texsph.bmp"))) {
        kit_.log.Alert("cs_LoadTexAndSetMat()", "Не найден файл\r\n" + kit_.Fixed("texsph.bmp"));
        texture = false;
    } else if (!d_LoadTex32x32(&texSph_, kit_.Fixed("texsph.bmp"), kit_.log)) {
        kit_.log.Alert("cs_LoadTexAndSetMat()", "Не удалось загрузить текстуру для шариков");
        texture = false;
    }
    // One log entry reports success only when both the mesh upload and the texture succeeded.
    // Initialisation goes on either way.
    kit_.log("cs_Spheres.cs_Init()", kLogPlain, mesh && texture);
    kit_.rng.Randomize();
    // Each ball gets three per-axis step sizes, Rnd()/250. DrawMarkersAndBalls adds them to the
    // ball's offsets every frame and flips their sign at the ±0.3 bound.
    for (auto& rates : ballRates_)
        for (float& r : rates) r = static_cast<float>(kit_.rng.Rnd() / 250.0);
}

void BallsLayer::SyncIndicator(const GameState& state) {
    // Green while it warns, then the loss or gain colour, hidden when no bonus runs.
    const bool on = state.g_ColorState != 0 || state.g_ColorWarn != 0;
    g_CHB.chb_Enable(on);
    // A hidden indicator keeps its colour and position as they were.
    if (!on) return;
    // A negative state picks 255u, a positive one 16711680u. Zero, which is reached only through a
    // warning, picks 65280u, the colour the comment above calls green.
    g_CHB.chb_SetColor(state.g_ColorState < 0 ? 255u : state.g_ColorState > 0 ? 16711680u : 65280u);
    // The position follows g_ColorTime only while the game runs, so a pause freezes it.
    if (state.g_Running) g_CHB.chb_SetPos(state.g_ColorTime);
}

void BallsLayer::DrawIndicator() {
    if (!g_CHB.Enabled() || g_CHB.Step() <= 0) return;
    Device& device = kit_.device;
    device.SetMaterial(g_Materials(g_CHB.MaterialIndex()));
    device.SetLighting(true);
    device.SetModulate2x(true);
    device.SetAlphaBlend(true);
    // Additive blending: each texel's colour is added to what is already drawn.
    device.SetBlendFactors(kBlendOne, kBlendOne);
    device.SetTexture(&texChb_);
    device.SetWorld(glm::mat4(1.0f));
    std::vector<Instance> balls;
    // Each ball becomes one instance at its own scale, with the device's current ambient, and all
    // of them go to a single DrawWithChosen call.
    for (const clsCHB::Ball& b : g_CHB.Balls()) balls.push_back(At(b.x, b.y, b.z, b.scale, device.Ambient()));
    lights_.DrawWithChosen(device, kit_.smallShape, balls, kShapeRadius);
}

void BallsLayer::DrawMarkersAndBalls(const GameState& state, const Settings& settings) {
    // cs_BeginBalls.
    Device& device = kit_.device;
    // These states hold for both the light markers and the ball column below.
    device.SetTexture(&texSph_);
    device.SetAlphaBlend(true);
    device.SetBlendFactors(kBlendSrcColor, kBlendInvSrcColor);
    device.SetAmbient(FromArgb(0xFF999999u));
    device.SetWorld(glm::mat4(1.0f));
    const int numLights = lights_.Count(settings);
    if (settings.gr_VisibleLights == 1 && numLights >= 1 && lights_.Made()) {
        // Each marker's material is its light's colour: a white material tinted per instance.
        device.SetMaterial({{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0});
        std::vector<Instance> markers;
        // With bHLNew, light 0 gets no marker.
        for (int i = settings.bHLNew ? 1 : 0; i < numLights; ++i) {
            const PointLight& l = lights_.Light(i);
            Instance m = At(l.position.x, l.position.y, l.position.z, 1, device.Ambient());
            m.tint = l.color;
            markers.push_back(m);
        }
        lights_.DrawWithChosen(device, kit_.smallShape, markers, kShapeRadius);
    }
    // Without iBeSnake the ball column is skipped entirely, but the markers above are still drawn.
    if (settings.iBeSnake == 0) return;
    // cs_DrawBalls: every ball wobbles within +-0.3 on each axis.
    for (size_t b = 0; b < ballOffsets_.size(); ++b)
        for (size_t a = 0; a < 3; ++a) {
            // The bound is checked before stepping, so a step that would reach ±0.3 is reversed
            // instead. For example, offset 0.29 with rate 0.02 gives moved 0.31, so the rate
            // becomes -0.02 and the offset 0.27.
            const float moved = ballOffsets_[b][a] + ballRates_[b][a];
            if (std::abs(moved) >= 0.3f) ballRates_[b][a] = -ballRates_[b][a];
            ballOffsets_[b][a] += ballRates_[b][a];
        }
    device.SetMaterial(g_Materials(5));
    device.SetBlendFactors(kBlendOne, kBlendOne);
    // The ball count is the lines still to remove in the level, capped at the number of offsets.
    // With m_DelLinesInLevel 10 and 7 lines done, 3 balls are drawn. Zero or a negative result
    // draws none.
    const int n = std::min<int>(settings.game.m_DelLinesInLevel - state.g_LinesInLevel, static_cast<int>(ballOffsets_.size()));
    const Anchor pos = BallPos(settings.g_SkinIndex);
    std::vector<Instance> balls;
    // i starts at 1, so the lowest ball sits 2 units above the skin's anchor, with each next one 2
    // higher.
    for (int i = 1; i <= n; ++i) {
        const auto& o = ballOffsets_[static_cast<size_t>(i - 1)];
        // Translation, then a uniform scale 1.5 that scales the position too.
        balls.push_back(At((pos.x + o[0]) * 1.5f, (pos.y + 2.0f * i + o[1]) * 1.5f, o[2] * 1.5f, 1.5f, device.Ambient()));
    }
    lights_.DrawWithChosen(device, kit_.smallShape, balls, kShapeRadius);
}

}  // namespace zembrol::render
