#pragma once

#include <optional>

#include "platform/net/Http.h"

/// One question to the advertising network: is this device in the European Economic Area, or can it not tell?
/// With no host in the setting "consentHost" the answer is that it cannot tell.
class ConsentLookup {
public:
    ConsentLookup();

    bool IsDone() const { return !m_Request || m_Request->IsDone(); }
    /// Once it is done. None, with a log line, when the lookup failed.
    std::optional<bool> IsInEEAOrUnknown() const;

private:
    std::optional<HttpRequest> m_Request;
};
