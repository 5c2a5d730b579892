/*
 * Builds an Atmosphere from a JSON resource, field by field, with the header's default as the
 * fallback for each colour, number and vector.
 */
#include "platform/render/Atmosphere.h"

#include "platform/storage/Resources.h"

Atmosphere Atmosphere::Load(const std::string& resource) {
    const Json fields = Resources::ReadJson(resource);
    // Taking the fallbacks from a default object leaves the header as the one place to change
    // them.
    const Atmosphere usual;
    return {.skyTop = fields["skyTop"].AsColour(usual.skyTop),
            .skyHorizon = fields["skyHorizon"].AsColour(usual.skyHorizon),
            .fogStart = fields["fogStart"].AsFloat(usual.fogStart),
            .fogEnd = fields["fogEnd"].AsFloat(usual.fogEnd),
            .sunDirection = fields["sunDirection"].AsVec3(usual.sunDirection),
            .sunColour = fields["sunColour"].AsColour(usual.sunColour),
            .ambientColour = fields["ambientColour"].AsColour(usual.ambientColour),
            .backdrop = fields["backdrop"].AsText()};
}
