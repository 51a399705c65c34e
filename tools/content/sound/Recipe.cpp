/*
 * Turns a YAML recipe into one mono sound by mixing its layers and then levelling the whole.
 * RenderEffect walks the layers in order, and AddLayer renders each repeat, either as ABC notes
 * through PlayScore or as a wave or noise shaped by filter and envelope. Each sound is brought to
 * a known peak before it is mixed, so that gains compare between sources. Looping or trimming
 * comes before the final scaling, since both can change the peak and the loudness.
 */
#include "Recipe.h"

#include "Score.h"
#include "platform/core/Random.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zorbel {
namespace {

using std::numbers::pi;

constexpr float EFFECT_LOUDNESS = 0.2f; // -14 dBFS over the loudest tenth of a second
constexpr double LOUDNESS_SECONDS = 0.1;
constexpr float EFFECT_CEILING = 0.75f;

/// General MIDI programs.
const std::map<std::string, int> INSTRUMENTS = {
    {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},       {"pizzicato", 45}, {"harp", 46},       {"timpani", 47},
    {"trumpet", 56},   {"trombone", 57},    {"tuba", 58},      {"muted", 59},      {"brass", 61},
    {"bassoon", 70},   {"clarinet", 71},    {"kalimba", 108},  {"steeldrum", 114}, {"woodblock", 115}};

/// The strength of each harmonic of a wave form; adding them up one by one leaves nothing to alias.
const std::map<std::string, std::vector<double>> WAVES = {
    {"sine", {1}},
    {"triangle", {1, 0, -1 / 9., 0, 1 / 25.}},
    {"square", {1, 0, 1 / 3., 0, 1 / 5., 0, 1 / 7., 0, 1 / 9.}},
    {"saw", {1, 1 / 2., 1 / 3., 1 / 4., 1 / 5., 1 / 6., 1 / 7., 1 / 8., 1 / 9., 1 / 10., 1 / 11., 1 / 12.}}};

// SourceOf rejects a key that is neither here nor the layer's source, so a new setting has to be
// added here before a recipe can use it.
const std::set<std::string> LAYER_SETTINGS = {"for", "at",   "gain",  "rise",  "decay", "vibrato", "tremolo", "band",
                                              "q",   "step", "times", "every", "climb", "fade",    "slow"};

double Number(const YAML::Node& map, const char* key, double otherwise) {
    return map[key] ? map[key].as<double>() : otherwise;
}

/// A frequency that slides evenly, to the ear, through a list of points.
class Glide {
public:
    explicit Glide(const YAML::Node& node)
        : points(node.IsSequence() ? node.as<std::vector<double>>() : std::vector{node.as<double>()}) {}

    // The step between two points is a ratio, so they must not be zero or differ in sign. For
    // [100, 200, 800] at a progress of 0.75 the place is 1.5, halfway from 200 to 800, which gives
    // 400. A single point holds throughout.
    double At(double progress) const {
        const double place = progress * static_cast<double>(points.size() - 1);
        const auto index = static_cast<size_t>(place);
        const double from = points.at(index);
        const double to = points[std::min(index + 1, points.size() - 1)];
        return from * std::pow(to / from, place - static_cast<double>(index));
    }

private:
    std::vector<double> points;
};

/// A factor that swings about 1, given as [rate in Hz, depth].
struct Wobble {
    double rate = 0;
    double depth = 0;

    explicit Wobble(const YAML::Node& node) {
        if (node) {
            rate = node[0].as<double>();
            depth = node[1].as<double>();
        }
    }

    double At(size_t frame) const {
        return 1 + depth * std::sin(2 * pi * rate * static_cast<double>(frame) / SAMPLE_RATE);
    }
};

double Progress(size_t frame, const Samples& sound) {
    return static_cast<double>(frame) / static_cast<double>(sound.Frames());
}

/// A state-variable band-pass, which stays stable while its centre moves.
void BandPass(Samples& sound, const Glide& centre, double pitch, double q) {
    constexpr double HIGHEST = 0.45 * SAMPLE_RATE;
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < sound.Frames(); ++i) {
        // The tangent grows without bound towards half the sample rate, so the centre is capped at
        // 19845 Hz.
        const double g = std::tan(pi * std::min(centre.At(Progress(i, sound)) * pitch, HIGHEST) / SAMPLE_RATE);
        const double band = (bandState + g * (sound.values[i] - lowState)) / (1 + g * (g + 1 / q));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        sound.values[i] = static_cast<float>(band);
    }
}

// The phase is summed from the frequency of each frame rather than computed from the time, since
// with a gliding pitch the latter would put the wave out of step.
void FillWithTone(Samples& sound, const std::vector<double>& harmonics, const Glide& glide, double pitch,
                  const Wobble& vibrato) {
    double phase = 0;
    for (size_t i = 0; i < sound.Frames(); ++i) {
        const double hertz = glide.At(Progress(i, sound)) * pitch * vibrato.At(i);
        double order = 1;
        for (double strength : harmonics) {
            // Harmonics from half the sample rate up would fold back as false tones. A saw at 3000
            // Hz keeps seven, up to 21000 Hz.
            if (order * hertz < SAMPLE_RATE / 2.)
                sound.values[i] += static_cast<float>(strength * std::sin(order * phase));
            ++order;
        }
        phase += 2 * pi * hertz / SAMPLE_RATE;
    }
}

void ApplyEnvelope(Samples& sound, const YAML::Node& layer) {
    // At least one frame each, so that neither division below is by zero. Together they span the
    // sound, which keeps the base of the power above zero.
    const double rise = std::max(Number(layer, "rise", 0.002) * SAMPLE_RATE, 1.);
    const double fall = std::max(static_cast<double>(sound.Frames()) - rise, 1.);
    const double decay = Number(layer, "decay", 2);
    const Wobble tremolo(layer["tremolo"]);
    for (size_t i = 0; i < sound.Frames(); ++i) {
        const auto frame = static_cast<double>(i);
        const double level = frame < rise ? frame / rise : std::pow(1 - (frame - rise) / fall, decay);
        sound.values[i] *= static_cast<float>(level * tremolo.At(i));
    }
}

Samples Synthesise(const YAML::Node& layer, const std::string& source, double pitch, RandomGenerator& random) {
    Samples sound{1, std::vector<float>(FramesIn(Number(layer, "for", 0.1)))};
    // The value under the source's own name is the pitch of a wave, but the centre of the band for
    // noise.
    const Glide glide(layer[source]);
    if (source == "noise") {
        for (float& value : sound.values)
            value = random.Value() - 0.5f;
        // Twice, since one pass leaves a hiss above the band.
        for (int pass = 0; pass < 2; ++pass)
            BandPass(sound, glide, pitch, Number(layer, "q", 1));
    } else {
        FillWithTone(sound, WAVES.at(source), glide, pitch, Wobble(layer["vibrato"]));
        if (layer["band"])
            BandPass(sound, Glide(layer["band"]), pitch, Number(layer, "q", 2));
    }
    ApplyEnvelope(sound, layer);
    return sound;
}

Samples PlayNotes(const YAML::Node& layer, const std::string& instrument, const std::filesystem::path& scratch) {
    std::ostringstream score;
    // A step is the length of a sixteenth in seconds, so there are 60 / (4 * step) = 15 / step
    // crotchets a minute: 0.07 gives 214.
    score << "X:1\nT:Effect\nM:none\nL:1/16\nQ:1/4=" << std::lround(15 / Number(layer, "step", 0.07)) << "\nK:C\n"
          << "%%MIDI program " << INSTRUMENTS.at(instrument) << "\n%%MIDI beat 100 100 100 1\n"
          << "%%MIDI chordattack 0\n"
          << layer[instrument].as<std::string>() << "\n";
    return PlayScore(score.str(), scratch).Mono();
}

/// The key of the layer that names its wave form or instrument.
std::string SourceOf(const YAML::Node& layer) {
    std::string source;
    for (const auto& entry : layer) {
        const auto key = entry.first.as<std::string>();
        // Once a source is found, a second one falls through to the check of settings: sine
        // followed by saw fails with saw as an unknown setting.
        if (source.empty() && (key == "noise" || WAVES.contains(key) || INSTRUMENTS.contains(key)))
            source = key;
        else if (!LAYER_SETTINGS.contains(key))
            throw std::runtime_error("unknown setting '" + key + "'");
    }
    if (source.empty())
        throw std::runtime_error("a layer names no wave form or instrument");
    return source;
}

void AddLayer(Samples& effect, const YAML::Node& layer, RandomGenerator& random, const std::filesystem::path& scratch) {
    const std::string source = SourceOf(layer);
    double at = Number(layer, "at", 0);
    double gain = Number(layer, "gain", 1);
    double gap = Number(layer, "every", 0.1);
    double pitch = 1;
    for (int left = static_cast<int>(Number(layer, "times", 1)); left > 0; --left) {
        const Samples sound =
            INSTRUMENTS.contains(source) ? PlayNotes(layer, source, scratch) : Synthesise(layer, source, pitch, random);
        // Dividing by the peak below makes gain the peak that the sound has in the mix, whatever
        // its source; a silent one has no peak to divide by.
        if (!(sound.Peak() > 0))
            throw std::runtime_error("the " + source + " layer is silent");
        effect.Add(sound, FramesIn(at), static_cast<float>(gain) / sound.Peak());
        at += gap;
        gap *= Number(layer, "slow", 1);
        gain *= Number(layer, "fade", 1);
        pitch *= Number(layer, "climb", 1);
    }
}

} // namespace

Samples RenderEffect(const std::string& recipe, const std::filesystem::path& scratch) {
    const YAML::Node settings = YAML::Load(recipe);
    RandomGenerator random;
    Samples effect;
    for (const YAML::Node& layer : settings["layers"])
        AddLayer(effect, layer, random, scratch);
    if (effect.values.empty())
        throw std::runtime_error("the effect has no layers");

    // A loop keeps its exact length, so its end is wrapped into its start and not trimmed or
    // faded.
    if (settings["loop"])
        effect.WrapAround(FramesIn(settings["loop"].as<double>()));
    else
        effect.TrimEnd();
    const auto loudness = static_cast<float>(EFFECT_LOUDNESS * std::pow(10, Number(settings, "level", 0) / 20));
    // The smaller gain wins, so a spiky effect may stay below its loudness. With a loudness of 0.1
    // and a peak of 0.5 at level 0, the gains are 2 and 1.5; 1.5 puts the peak at 0.75 and the
    // loudness at 0.15.
    effect.Scale(std::min(loudness / effect.Loudness(FramesIn(LOUDNESS_SECONDS)), EFFECT_CEILING / effect.Peak()));
    return effect;
}

} // namespace zorbel
