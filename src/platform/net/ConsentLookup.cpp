/*
 * Sends one request on construction and later reads a yes or no from its JSON reply, keeping "no
 * answer" apart from both.
 */
#include "platform/net/ConsentLookup.h"

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

ConsentLookup::ConsentLookup() {
    if (const auto url = Settings::Url("consentHost", "/getconfig/pubvendors")) m_Request = Http::Get(*url);
}

std::optional<bool> ConsentLookup::IsInEEAOrUnknown() const {
    if (!m_Request) return true;
    if (!m_Request->Succeeded()) return std::nullopt;
    try {
        // A reply without the answer must not pass for "outside", where consent is taken for granted.
        const Json reply = Json::Parse(m_Request->Body());
        // Only a JSON true or false counts. A text such as "false" is no answer and ends in the
        // warning below.
        if (const Json& answer = reply["is_request_in_eea_or_unknown"]; answer.GetKind() == Json::Kind::Bool)
            return answer.AsBool();
        Log::Warning("ConsentLookup: the reply holds no answer");
    } catch (const JsonError& error) {
        Log::Warning("ConsentLookup: the reply is not JSON: {}", error.what());
    }
    return std::nullopt;
}
