/*
 * Turns an effect's JSON document into a list of emitters and keeps the result by name. Load asks
 * ReadEffect only for a name it has not met; that fills one emitter at a time through three
 * readers, for timing, motion and look. They throw on a value they cannot accept, and ReadEffect
 * alone catches, so one bad field costs the whole effect but never reaches the caller of Load.
 */
#include "platform/render/Effect.h"

#include <map>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace {

template <class Enum>
Enum ReadChoice(const Json& value, Enum absent) {
    // Only an absent value falls back; a misspelled one throws below.
    if (!value.Exists()) return absent;
    if (const auto choice = ParseEnum<Enum>(value.AsText())) return *choice;
    throw JsonError(fmt::format("\"{}\" is not one of the choices", value.AsText()));
}

/// Leaves the list as it is when the value has no items.
template <class T>
void ReadList(const Json& value, std::vector<T>& list, T (Json::*read)(T) const) {
    // Clearing only when items follow means a list never ends up empty, since each default holds
    // one item.
    if (value.Size() > 0) list.clear();
    for (const Json& item : value.Items()) list.push_back((item.*read)(T()));
}

void ReadTiming(const Json& fields, Emitter& emitter) {
    emitter.delay = fields["delay"].AsFloat();
    emitter.burst = fields["burst"].AsInt();
    emitter.rate = fields["rate"].AsFloat();
    // Looping wins over any duration in the file.
    emitter.duration = fields["loop"].AsBool() ? std::numeric_limits<float>::infinity() : fields["duration"].AsFloat();
    emitter.life = fields["life"].AsVec2(emitter.life);
}

void ReadMotion(const Json& fields, Emitter& emitter) {
    emitter.space = ReadChoice(fields["space"], emitter.space);
    emitter.offset = fields["offset"].AsVec3();
    emitter.box = fields["box"].AsVec3();
    emitter.radius = fields["radius"].AsFloat();
    // Only the direction counts; the length written in the file is dropped.
    emitter.direction = Normalised(fields["direction"].AsVec3(emitter.direction));
    emitter.spread = fields["spread"].AsVec2(emitter.spread);
    emitter.speed = fields["speed"].AsVec2();
    emitter.velocity = fields["velocity"].AsVec3();
    emitter.gravity = fields["gravity"].AsFloat();
    emitter.drag = fields["drag"].AsFloat();
}

void ReadLook(const Json& fields, Emitter& emitter) {
    emitter.sprite = ReadChoice(fields["sprite"], emitter.sprite);
    emitter.glow = Clamp01(fields["glow"].AsFloat());
    emitter.flat = fields["flat"].AsBool();
    emitter.size = fields["size"].AsVec2(emitter.size);
    ReadList(fields["sizeOverLife"], emitter.sizeOverLife, &Json::AsFloat);
    ReadList(fields["colours"], emitter.colours, &Json::AsColour);
    ReadList(fields["colourOverLife"], emitter.colourOverLife, &Json::AsColour);
    emitter.tilt = fields["tilt"].AsFloat(emitter.tilt);
    emitter.spin = fields["spin"].AsFloat();
    emitter.stretch = fields["stretch"].AsFloat();
}

Effect ReadEffect(const std::string& path) {
    Effect effect;
    try {
        const Json document = Resources::ReadJson(path);
        for (const Json& fields : document["emitters"].Items()) {
            Emitter& emitter = effect.emitters.emplace_back();
            ReadTiming(fields, emitter);
            ReadMotion(fields, emitter);
            ReadLook(fields, emitter);
        }
    } catch (const std::exception& error) {
        Log::Error("Effect: cannot use \"{}\": {}", path, error.what());
        // A fresh effect, so emitters read before the error are dropped too.
        return {};
    }
    return effect;
}

}  // namespace

const Effect& Effect::Load(const std::string& name) {
    static std::map<std::string, Effect> effects;
    // The entry stays even when reading fails, so a broken effect is read and logged once. Adding
    // to a std::map moves no other entry, which keeps references returned earlier valid.
    const auto [effect, isNew] = effects.try_emplace(name);
    if (isNew) effect->second = ReadEffect(fmt::format("data/effects/{}.json", name));
    return effect->second;
}
