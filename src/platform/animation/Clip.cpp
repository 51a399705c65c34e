/*
 * Turns layered maps of definitions into clips with aliases and extensions resolved, and keeps the
 * place in a clip that is being played. ReadClips builds each name through BuildClip, which takes
 * over the base clip, then reads the settings, then the tracks, whose keys are scaled by the
 * length. Keys are stored as shares of a repeat, but event times stay in seconds. In playback a
 * Playhead is advanced, emptied of events, then asked for completions; its progress is what
 * Track::Sample takes.
 */
#include "platform/animation/Clip.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace zorbel {

namespace {

constexpr float TIME_TOLERANCE = 1e-4f;
constexpr int MAX_EXTENSION_DEPTH = 16;

/// What a written property drives: a channel, and which part of each key feeds it.
struct Property {
    std::string_view name;
    Channel channel;
    int part = 0;
    bool inverted = false;
};

// A name listed twice gives a track for each entry: 'squash' at 1.25 stretches y to 1.25 and,
// inverted, narrows x to 0.8.
constexpr Property PROPERTIES[] = {
    {"x", Channel::X},           {"y", Channel::Y},
    {"pos", Channel::X, 0},      {"pos", Channel::Y, 1},
    {"rot", Channel::Rotation},  {"rotY", Channel::RotationY},
    {"sx", Channel::ScaleX},     {"sy", Channel::ScaleY},
    {"scale", Channel::ScaleX},  {"scale", Channel::ScaleY},
    {"squash", Channel::ScaleY}, {"squash", Channel::ScaleX, 0, true},
    {"color", Channel::Red, 0},  {"color", Channel::Green, 1},
    {"color", Channel::Blue, 2}, {"alpha", Channel::Alpha},
    {"fill", Channel::Fill},     {"width", Channel::Width},
    {"height", Channel::Height}, {"active", Channel::Active},
    {"sprite", Channel::Sprite},
};

// ReadTracks passes over these keys; a setting missing here would be read as a track heading and
// throw.
constexpr std::string_view SETTINGS[] = {"extends", "length", "mix", "events", "loop", "then", "when", "from"};

bool IsSetting(std::string_view key) {
    return std::ranges::find(SETTINGS, key) != std::end(SETTINGS);
}

std::vector<std::string> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// One name, or a list of them.
std::vector<std::string> Names(const Value& value) {
    return value.IsArray() ? FromValue<std::vector<std::string>>(value) : std::vector{value.ToText()};
}

/// The key of a track: `armL,-armR.rot Linear x2`.
struct TrackHeading {
    std::vector<std::string> targets;
    std::string property;
    std::optional<Ease> ease;
    Track style;
};

// A lag is a share of one repeat, not seconds: '+0.25' runs a quarter of a repeat late.
void ReadModifier(const std::string& word, TrackHeading& heading, const Value& at) {
    if (word == "step")
        heading.style.stepped = true;
    else if (word[0] == 'x' && std::atoi(word.c_str() + 1) > 0)
        heading.style.repeats = std::atoi(word.c_str() + 1);
    else if (word[0] == '+' || word[0] == '-')
        heading.style.lag = Value(word.substr(1)).AsFloat() * (word[0] == '-' ? -1.f : 1.f);
    else if (heading.ease = word == "linear" ? Ease::Linear : ParseEnum<Ease>(word); !heading.ease)
        throw DataError(at, "'" + word + "' is no ease, 'step', repeat count or lag");
}

TrackHeading ReadHeading(const std::string& key, const Value& at) {
    TrackHeading heading;
    for (const std::string& word : Words(key)) {
        const size_t dot = word.rfind('.');
        // A property without a target, as in 'rot x2', animates the root. A comma in the key rules
        // this out, so an object named 'x' can begin a list.
        const bool bareProperty = heading.targets.empty() &&
                                  std::ranges::count(PROPERTIES, word, &Property::name) > 0 &&
                                  key.find(',') == std::string::npos;
        if (!heading.property.empty()) {
            ReadModifier(word, heading, at);
        } else if (bareProperty) {
            heading.targets.emplace_back();
            heading.property = word;
        } else {
            heading.targets.push_back(word.substr(0, dot));
            if (dot != std::string::npos)
                heading.property = word.substr(dot + 1);
        }
    }
    if (std::ranges::count(PROPERTIES, heading.property, &Property::name) == 0)
        throw DataError(at, "'" + key + "' is neither a clip's setting nor a property that can be animated");
    return heading;
}

float ReadKey(const Value& value, const Property& property, Track& track) {
    if (property.channel == Channel::Sprite) {
        track.spriteNames.push_back(value.IsNull() ? "none" : value.ToText());
        return static_cast<float>(track.spriteNames.size() - 1);
    }
    if (property.name == "color") {
        const Color color = FromValue<Color>(value);
        return Vec3(color.r, color.g, color.b)[property.part];
    }
    if (property.name == "pos")
        return FromValue<Vec2>(value)[property.part];
    return value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat();
}

Track ReadTrack(const TrackHeading& heading, const std::string& target, const Property& property, const Value& value,
                float length) {
    const bool mirrored = target.starts_with('-');
    // Mirroring negates x and rotation alone: a key of 30 turns 'armL' by 30 and '-armR' by -30.
    const bool flips = mirrored && (property.channel == Channel::X || property.channel == Channel::Rotation);
    Track track = heading.style;
    track.target = target.substr(mirrored ? 1 : 0);
    track.channel = property.channel;
    track.inverted = property.inverted;
    track.stepped |= property.channel == Channel::Sprite || property.channel == Channel::Active;

    // For 'pos', '[3, 4]' is one position held from time 0, not two keys.
    const bool onePair = property.name == "pos" && value.IsArray() && value.AsArray().size() == 2 &&
                         value.AsArray()[0].IsNumber() && value.AsArray()[1].IsNumber();
    const std::vector<TimedValue> timed = onePair ? std::vector<TimedValue>{{0, &value}} : ReadTimedValues(value);
    if (timed.empty())
        throw DataError(value, "a track needs a key");
    // The times of a map are seconds and become shares of a repeat: in a clip of 4 seconds with
    // 'x2', a key at 1 lands at 1 * 2 / 4 = 0.5, the middle of a repeat of 2 seconds. For four
    // stepped keys spread evenly from 0 to 1, the factor 3/4 leaves the last one a quarter as
    // well.
    float timeScale = 1;
    if (value.IsObject())
        timeScale = length > 0 ? static_cast<float>(track.repeats) / length : 0;
    else if (track.stepped) // Like the frames of a film, each has an equal share.
        timeScale = 1 - 1 / static_cast<float>(timed.size());

    std::vector<Curve::Key> keys;
    // Without this key Track::Sample would show the first sprite from the start. ObjectPose takes
    // 'rest' as the object's own sprite.
    if (property.channel == Channel::Sprite && timed.front().time > 0)
        keys.push_back({0, ReadKey("rest", property, track)});
    for (auto [time, item] : timed)
        keys.push_back({time * timeScale, ReadKey(*item, property, track) * (flips ? -1.f : 1.f)});
    const Value* ease = value.Find("ease");
    track.curve = Curve(std::move(keys), ease ? FromValue<Ease>(*ease) : heading.ease);
    return track;
}

void ReadTracks(const Value& definition, Clip& clip) {
    // Collected apart so that only inherited tracks are replaced: 'pos' and 'y' in one definition
    // both stay, and ObjectPose adds their offsets.
    std::vector<Track> tracks;
    for (const auto& [key, value] : definition.AsObject()) {
        if (IsSetting(key))
            continue;
        const TrackHeading heading = ReadHeading(key, value);
        for (const std::string& target : heading.targets)
            for (const Property& property : PROPERTIES)
                if (property.name == heading.property)
                    tracks.push_back(ReadTrack(heading, target, property, value, clip.length));
    }
    for (const Track& track : tracks)
        std::erase_if(clip.tracks,
                      [&](const Track& old) { return old.target == track.target && old.channel == track.channel; });
    clip.tracks.insert(clip.tracks.end(), tracks.begin(), tracks.end());
}

std::vector<ClipEvent> ReadEvents(const Value& value, float length) {
    if (!value.IsObject())
        throw DataError(value, "events are a map from times to names");
    std::vector<ClipEvent> events;
    for (auto [time, names] : ReadTimedValues(value)) {
        for (const std::string& text : Names(*names)) {
            const size_t blank = text.rfind(' ');
            const bool numbered =
                blank != std::string::npos && text.find_first_not_of("-0123456789", blank + 1) == std::string::npos;
            // A time past the end is moved to the end, since playback might otherwise never reach
            // it.
            events.push_back({std::min(time, length), numbered ? text.substr(0, blank) : text,
                              numbered ? std::atoi(text.c_str() + blank) : 0});
        }
    }
    return events;
}

// Gives the length when a clip without a base states none. Only maps count, 'events' among them,
// as their times are in seconds.
float TimeOfLastKey(const Value& definition) {
    float last = 0;
    for (const auto& [key, value] : definition.AsObject())
        if (value.IsObject())
            for (const TimedValue& timed : ReadTimedValues(value))
                last = std::max(last, timed.time);
    return last;
}

void ReadSettings(const Value& definition, Clip& clip) {
    if (const Value* length = definition.Find("length")) {
        // Inherited events keep their share of the clip: one at 1 of 2 seconds moves to 2 when the
        // length becomes 4. Inherited tracks hold shares already.
        for (ClipEvent& event : clip.events)
            event.time = clip.length > 0 ? event.time / clip.length * length->AsFloat() : 0;
        clip.length = std::max(length->AsFloat(), 0.f);
    }
    if (const Value* mix = definition.Find("mix"))
        clip.mix = mix->AsFloat();
    if (const Value* loop = definition.Find("loop"))
        clip.loop = loop->AsBool();
    if (const Value* then = definition.Find("then"))
        clip.then = then->ToText();
    if (const Value* from = definition.Find("from"))
        clip.from = Names(*from);
    if (const Value* events = definition.Find("events"))
        clip.events = ReadEvents(*events, clip.length);
    if (const Value* when = definition.Find("when"))
        for (const std::string& text : Names(*when))
            std::ranges::copy(Words(text), std::back_inserter(clip.when));
}

/// Builds the clip of that name as the first `layerCount` layers define it.
Clip BuildClip(const std::vector<Value>& layers, size_t layerCount, const std::string& name, const Value& askedAt,
               int depth) {
    while (layerCount > 0 && !layers[layerCount - 1].Find(name))
        --layerCount;
    if (layerCount == 0)
        throw DataError(askedAt, "there is no clip '" + name + "'");
    // Two clips that extend each other would recurse without end, so a chain of more than sixteen
    // extensions is refused.
    if (depth > MAX_EXTENSION_DEPTH)
        throw DataError(askedAt, "the clip '" + name + "' extends itself");
    const Value& definition = *layers[layerCount - 1].Find(name);

    Clip clip;
    if (const Value* base = definition.IsText() ? &definition : definition.Find("extends")) {
        // A clip that extends its own name means the one in the layers beneath. Another base is
        // looked up in all layers, so replacing it also changes the clips built on it.
        const size_t baseLayers = base->AsText() == name ? layerCount - 1 : layers.size();
        clip = BuildClip(layers, baseLayers, base->AsText(), *base, depth + 1);
        // These two belong to the base alone, even for an alias; its other settings, events and
        // tracks are inherited.
        clip.when.clear();
        clip.from.clear();
    } else if (const float last = definition.IsNull() ? 0 : TimeOfLastKey(definition); last > 0) {
        clip.length = last;
    }
    clip.name = name;
    if (definition.IsObject()) {
        ReadSettings(definition, clip);
        ReadTracks(definition, clip);
    }
    return clip;
}

} // namespace

float Track::Sample(float progress) const {
    float time = progress * static_cast<float>(repeats) - lag;
    // Times from 0 to 1 stay as they are and others wrap, except that whole numbers become 1. With
    // two repeats, progress 0.75 gives 1.5 and then 0.5, but progress 1 gives 2 and then 1, so the
    // clip ends on its last key, not its first.
    if (time < 0 || time > 1)
        time = time == std::floor(time) ? 1 : Repeat(time, 1);
    float value = curve.Keys().front().value;
    if (stepped) {
        for (const Curve::Key& key : curve.Keys())
            if (key.time <= time + TIME_TOLERANCE)
                value = key.value;
    } else {
        value = curve.Evaluate(time);
    }
    return inverted && value != 0 ? 1 / value : value;
}

// A clip stands where its name first appears, though the highest layer with that name defines it.
std::vector<Clip> ReadClips(const std::vector<Value>& layers) {
    std::vector<Clip> clips;
    for (const Value& layer : layers)
        for (const auto& [name, definition] : layer.AsObject())
            if (!FindClip(clips, name))
                clips.push_back(BuildClip(layers, layers.size(), name, definition, 0));
    return clips;
}

const Clip* FindClip(const std::vector<Clip>& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

// Gives 1 without a clip, for a clip of no length and after the finish, so that the last pose
// holds.
float Playhead::Progress() const {
    return clip && clip->length > 0 && !finished ? Clamp01(time / clip->length) : 1;
}

bool Playhead::HasReached(float moment) const {
    return time + TIME_TOLERANCE >= moment;
}

void Playhead::Advance(float seconds) {
    elapsed += seconds;
    if (!finished)
        time += seconds;
}

// Call it until it returns null, as a long frame can pass several events. Only the next one is
// checked, which relies on their order.
const ClipEvent* Playhead::TakeEvent() {
    if (!clip || nextEvent >= clip->events.size() || !HasReached(clip->events[nextEvent].time))
        return nullptr;
    return &clip->events[nextEvent++];
}

bool Playhead::TakeCompletion() {
    if (!clip || finished || !HasReached(clip->length))
        return false;
    // A loop keeps the overshoot: at 2.5 seconds in a clip of 1 second, two calls return true and
    // leave 0.5. A clip no longer than the tolerance ends even when looping, because HasReached is
    // true at time 0 and completions would never stop.
    if (loop && clip->length > TIME_TOLERANCE) {
        time = std::max(time - clip->length, 0.f);
        // Events of the old round that have not been taken are skipped from here on.
        nextEvent = 0;
    } else {
        finished = true;
    }
    return true;
}

} // namespace zorbel
