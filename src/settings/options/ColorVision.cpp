#include "settings/options/ColorVision.h"

#include <array>
#include <cmath>

namespace zorbel {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;
using Rgb = std::array<float, 3>;

constexpr Matrix IDENTITY{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Rgb LUMINANCE{0.2126f, 0.7152f, 0.0722f};

// What eyes without one kind of cone see, in linear light (after Machado, Oliveira and Fernandes).
constexpr Matrix WITHOUT_RED{
    {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix WITHOUT_GREEN{
    {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix WITHOUT_BLUE{
    {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};
constexpr Matrix WITHOUT_COLOUR{{LUMINANCE, LUMINANCE, LUMINANCE}};

/// How far weak sight lies along the way from normal sight to the missing kind.
constexpr float WEAKNESS = 0.6f;

/// A filter adds `shift` times what the eyes lose of a colour (the colour less what they see of it), so greys, which
/// they lose nothing of, stay as they are. The shifts were tuned on the six bubble colours: through each filter the
/// two of them that such eyes find closest lie further apart, by 1.2 to 5 times, while the colours move as little as
/// that allows.
struct Sight {
    TextId name;
    Matrix seen;
    float weakness;
    Matrix shift;
    std::optional<std::pair<TextId, TextId>> confused;
};

constexpr std::pair RED_GREEN{TextId::ID_RED, TextId::ID_GREEN};
constexpr std::pair BLUE_YELLOW{TextId::ID_BLUE, TextId::ID_YELLOW};

// clang-format off
const std::array<Sight, ColorVision::MODE_COUNT> SIGHTS{{
    {TextId::ID_NORMAL, IDENTITY, 0, {}, {}},
    // Weak colour: the colours are made fuller.
    {TextId::ID_ACHROMATOMALY, WITHOUT_COLOUR, WEAKNESS, {{{0.8f, 0, 0}, {0, 0.8f, 0}, {0, 0, 0.8f}}}, {}},
    // No colour: hue becomes lightness.
    {TextId::ID_ACHROMATOPSIA, WITHOUT_COLOUR, 1, {{{0.22f, 0.66f, 0.06f}, {0.22f, 0.66f, 0.06f}, {0.22f, 0.66f, 0.06f}}}, {}},
    {TextId::ID_DEUTERANOMALY, WITHOUT_GREEN, WEAKNESS, {{{-0.42f, -1.31f, 0.01f}, {-0.94f, -2.76f, -0.39f}, {-0.9f, -1.75f, 2.83f}}}, RED_GREEN},
    {TextId::ID_DEUTERANOPIA, WITHOUT_GREEN, 1, {{{-1.09f, -0.54f, 2.33f}, {-2.16f, 0.82f, -1.41f}, {-0.54f, -0.24f, -0.75f}}}, RED_GREEN},
    {TextId::ID_PROTANOMALY, WITHOUT_RED, WEAKNESS, {{{-0.43f, 1.19f, 0.5f}, {-0.5f, -1.33f, 0.39f}, {-0.73f, -0.67f, 0.43f}}}, RED_GREEN},
    {TextId::ID_PROTANOPIA, WITHOUT_RED, 1, {{{0.34f, 1.89f, -1.49f}, {-0.2f, -0.29f, -0.82f}, {-0.43f, -0.24f, 0.24f}}}, RED_GREEN},
    {TextId::ID_TRITANOMALY, WITHOUT_BLUE, WEAKNESS, {{{0.32f, -1.0f, -0.39f}, {0.58f, -1.07f, -0.38f}, {0.08f, -0.02f, -0.06f}}}, BLUE_YELLOW},
    {TextId::ID_TRITANOPIA, WITHOUT_BLUE, 1, {{{-0.25f, -0.73f, -0.33f}, {-0.02f, -0.48f, -0.23f}, {0.35f, 1.07f, 0.12f}}}, BLUE_YELLOW},
}};
// clang-format on

const Sight& SightOf(int mode) {
    return SIGHTS.at(mode >= 0 && mode < ColorVision::MODE_COUNT ? mode : 0);
}

Rgb Times(const Matrix& matrix, const Rgb& value) {
    Rgb result{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result[row] += matrix[row][column] * value[column];
    return result;
}

constexpr float GAMMA = 2.2f;

Rgb ToLinear(Color color) {
    return {std::pow(Clamp01(color.r), GAMMA), std::pow(Clamp01(color.g), GAMMA), std::pow(Clamp01(color.b), GAMMA)};
}

Color FromLinear(const Rgb& value, float alpha) {
    const auto channel = [](float linear) { return std::pow(Clamp01(linear), 1 / GAMMA); };
    return {channel(value[0]), channel(value[1]), channel(value[2]), alpha};
}

Rgb SeenLinear(const Sight& sight, const Rgb& linear) {
    const Rgb missing = Times(sight.seen, linear);
    Rgb result{};
    for (int channel = 0; channel < 3; ++channel)
        result[channel] = LerpUnclamped(linear[channel], missing[channel], sight.weakness);
    return result;
}

} // namespace

namespace ColorVision {

TextId NameRow(int mode) {
    return SightOf(mode).name;
}

std::optional<std::pair<TextId, TextId>> ConfusedColours(int mode) {
    return SightOf(mode).confused;
}

Color Seen(int mode, Color color) {
    return FromLinear(SeenLinear(SightOf(mode), ToLinear(color)), color.a);
}

Color Filter(int mode, Color color) {
    const Sight& sight = SightOf(mode);
    const Rgb linear = ToLinear(color);
    const Rgb seen = SeenLinear(sight, linear);
    Rgb lost{};
    for (int channel = 0; channel < 3; ++channel)
        lost[channel] = linear[channel] - seen[channel];
    const Rgb shift = Times(sight.shift, lost);
    return FromLinear({linear[0] + shift[0], linear[1] + shift[1], linear[2] + shift[2]}, color.a);
}

Color ForFaintColourSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::FaintColour), color);
}
Color ForNoColourSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::NoColour), color);
}
Color ForGreenWeakSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::GreenWeak), color);
}
Color ForGreenBlindSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::GreenBlind), color);
}
Color ForRedWeakSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::RedWeak), color);
}
Color ForRedBlindSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::RedBlind), color);
}
Color ForBlueWeakSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::BlueWeak), color);
}
Color ForBlueBlindSight(Color color) {
    return Filter(static_cast<int>(ColorVisionMode::BlueBlind), color);
}

} // namespace ColorVision

} // namespace zorbel
