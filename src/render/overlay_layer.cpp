// Texts, flying numbers and the level banner over the scene.
#include "render/overlay_layer.h"

#include <algorithm>
#include <vector>

#include "game/labels.h"
#include "game/rounding.h"
#include "render/textures.h"

namespace zembrol::render {

namespace {
// Tops of the centred texts, base view pixels.
constexpr int kPauseTop = 236, kLevelTitleTop = 40;
}  // namespace

// Every one of the kNumTextures number files is decoded into its own image before packing. A
// failed file is only logged, and its default image still goes to PackTiles, so tile k stays at
// index k in the atlas.
void OverlayLayer::LoadNumbers() {
    std::vector<platform::RgbaImage> numbers(kNumTextures);
    for (int k = 0; k < kNumTextures; ++k) {
        const std::string path = kit_.textureFolder + "/num" + std::to_string(k) + ".bmp";
        if (!LoadTextureImage(path, &numbers[static_cast<size_t>(k)], kit_.log))
            kit_.log("Загрузка текстуры nt_arTex - " + path, kLogPlain, false);
    }
    // DrawDigits and DrawBanner pick a tile with uo = tile / kNumTextures, which relies on the
    // tiles lying side by side in equal widths.
    const platform::RgbaImage atlas = PackTiles(numbers, 32);
    numAtlas_.UploadRgba(atlas.width, atlas.height, atlas.pixels.data());
}

void OverlayLayer::InitDigits() {
    // Slot k is initialised with k + 1, matching the 1..6 slot numbers StartDigits takes.
    for (int k = 0; k < 6; ++k) g_Digits[static_cast<size_t>(k)].dg_Init(k + 1, nullptr);
}

void OverlayLayer::LoadBanner() {
    // The level banner's word plate (mq_Init).
    kit_.log("Загрузка текстуры lev.bmp", kLogPlain, d_LoadTex32x32(&texLev_, kit_.Fixed("lev.bmp"), kit_.log));
}

void OverlayLayer::InitFont() { font_.m_InitLevelFont(kit_.log); }

void OverlayLayer::StartDigits(int slot, float x, float y, int32_t amount, const GameState& state,
                               const Settings& settings) {
    // A slot outside 1..6 starts nothing.
    if (slot < 1 || slot > 6) return;
    // The flight gets the current time bonus, Miracle meter and colour time as its sources.
    const DigitSources src{state.g_TimeBonusNow, state.g_MiracleMeter, state.g_ColorTime};
    g_Digits[static_cast<size_t>(slot - 1)].dg_ReInit(x, y, amount, src, NextPos(settings.g_SkinIndex).x, kit_.rng);
}

void OverlayLayer::StartAmountDigits(int32_t amount, float x, float y, const GameState& state,
                                     const Settings& settings) {
    // When slots 2, 5 and 6 are all flying, slot 2 is restarted with the new amount. If only slot
    // 2 flies, slot 5 is taken.
    int slot = 2;
    for (int candidate : {2, 5, 6})
        if (!g_Digits[static_cast<size_t>(candidate - 1)].Flying()) {
            slot = candidate;
            break;
        }
    StartDigits(slot, x, y, amount, state, settings);
}

void OverlayLayer::StartMiracleDigits(int32_t meter, const GameState& state, const Settings& settings) {
    const Anchor next = NextPos(settings.g_SkinIndex);
    // The Miracle number always uses slot 3, starting one unit left of and four above the skin's
    // next-panel anchor.
    StartDigits(3, next.x - 1, next.y + 4, meter, state, settings);
}

void OverlayLayer::DrawTexts(const GameState& state, bool levelTitle) {
    Device& device = kit_.device;
    if (!state.g_Running) {
        // The pause text gets a fresh random colour every frame, each channel RoundEven(Rnd() *
        // 254).
        const ColorValue c = FromArgb(255, RoundEven(kit_.rng.Rnd() * 254), RoundEven(kit_.rng.Rnd() * 254),
                                      RoundEven(kit_.rng.Rnd() * 254));
        font_.m_DrawCenteredText(device, kit_.cornerQuad, kit_.view, texts_.pause, kPauseTop, c, FromArgb(250, 55, 55, 55),
                                 false);
    }
    if (levelTitle) {
        for (size_t k = 0; k < 3; ++k) {
            // Each channel bounces between 10 and 255. At 250 with step 7 it is clamped to 255 and
            // the step turns to -7, so the next value is 248. The different starting steps make
            // the channels drift apart.
            m_TextColor[k] = static_cast<int16_t>(std::clamp(m_TextColor[k] + m_TextStep[k], 10, 255));
            if (m_TextColor[k] >= 255 || m_TextColor[k] <= 10) m_TextStep[k] = static_cast<int16_t>(-m_TextStep[k]);
        }
        // The level is clamped to 0..kMaxLevel before it is written into the title and indexes
        // LevelName.
        const int level = std::clamp<int>(state.g_Level, 0, kMaxLevel);
        const std::string title =
            FillIn(texts_.levelTitle, {std::to_string(level)}) + " : " + state.LevelName[static_cast<size_t>(level)];
        // The second colour is the complement of the first, channel by channel.
        font_.m_DrawCenteredText(device, kit_.cornerQuad, kit_.view, title, kLevelTitleTop,
                                 FromArgb(255, m_TextColor[0], m_TextColor[1], m_TextColor[2]),
                                 FromArgb(255, 255 - m_TextColor[0], 255 - m_TextColor[1], 255 - m_TextColor[2]), false);
    }
    // Lighting is switched on at the end whether or not any text was drawn.
    device.SetLighting(true);
}

void OverlayLayer::DrawDigits() {
    Device& device = kit_.device;
    device.SetAlphaBlend(true);
    device.SetLighting(true);
    device.SetBlendFactors(kBlendOne, kBlendOne);
    device.SetModulate2x(false);
    device.SetTexture(&numAtlas_);
    device.SetWorld(glm::mat4(1.0f));
    const ColorValue amb = FromArgb(0xFFEEEEEEu);
    // g_Button (0.9 x 0.8 at depth 2, drawn at z + 0.5) per character; one draw per colour.
    std::array<std::vector<Instance>, 4> byColor;
    for (clsDigit& d : g_Digits) {
        const int color = d.ColorIndex();
        // Every slot is stepped each frame, and the glyphs it yields are drawn at their new
        // places.
        for (const clsDigit::Glyph& g : d.dg_Step()) {
            const int tile = NumTextureIndex(g.c);
            // Characters with no number tile are skipped.
            if (tile < 0) continue;
            Instance i = At(g.x, g.y, 2.0f + 0.5f, 1, amb);
            i.sx = 0.9f;
            i.sy = 0.8f;
            i.us = 1.0f / kNumTextures;
            i.uo = static_cast<float>(tile) / kNumTextures;
            // Colours are clamped to 1..3, so entry 0 stays empty and each colour costs at most
            // one draw.
            byColor[static_cast<size_t>(std::clamp(color, 1, 3))].push_back(i);
        }
    }
    for (int c = 1; c <= 3; ++c) {
        if (byColor[static_cast<size_t>(c)].empty()) continue;
        // A colour's index is also its material index in g_Materials.
        device.SetMaterial(g_Materials(c));
        device.DrawInstanced(kit_.cornerQuad, byColor[static_cast<size_t>(c)]);
    }
}

void OverlayLayer::DrawBanner(const GameState& state) {
    // With no effects attached there is no banner to draw.
    if (!kit_.effects) return;
    const clsMovingQuads& mq = kit_.effects->MovingQuads();
    if (mq.Done()) return;
    Device& device = kit_.device;
    device.SetAlphaBlend(false);
    device.SetModulate2x(false);
    device.SetLighting(true);
    device.SetMaterial(MatDefault());
    device.SetWorld(glm::mat4(1.0f));
    const ColorValue amb = FromArgb(0xFFFFFFFFu);
    // The word plate: 5 x 1.8 with its own picture.
    Instance word = At(mq.X1(), mq.Y(), 1, 1, amb);
    word.sx = 5;
    word.sy = 1.8f;
    device.SetTexture(&texLev_);
    device.DrawInstanced(kit_.cornerQuad, {word});
    // The number plate: 1 x 1.8; a two-digit level shares it, each digit half as wide.
    const std::string digits = std::to_string(std::clamp<int>(state.g_Level, 0, kMaxLevel));
    std::vector<Instance> glyphs;
    // The number plate is one unit wide whatever the digit count. Level 12 gives w = 0.5, with the
    // digits at X2 and X2 + 0.5.
    const float w = 1.0f / static_cast<float>(digits.size());
    for (size_t k = 0; k < digits.size(); ++k) {
        Instance g = At(mq.X2() + w * static_cast<float>(k), mq.Y(), 1, 1, amb);
        g.sx = w;
        g.sy = 1.8f;
        g.us = 1.0f / kNumTextures;
        g.uo = static_cast<float>(NumTextureIndex(digits[k])) / kNumTextures;
        glyphs.push_back(g);
    }
    device.SetTexture(&numAtlas_);
    device.DrawInstanced(kit_.cornerQuad, glyphs);
}

}  // namespace zembrol::render
