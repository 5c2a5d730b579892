#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/net/Http.h"

/// One call of a function on one of the studio's servers, which answers {"fR": {"m": <result>, ...}}.
class QLPHPRequest {
public:
    enum class PHPResponseType { BadParse, dns, bad_input, name_in_use, not_found, failed, success };

    /// None unless a reply was parsed.
    std::optional<Json> JSONData;
    PHPResponseType ResponseType = PHPResponseType::BadParse;
    HttpOptions options;
    /// A text that is blanked out of whatever the request logs, should the server echo it.
    std::string secret;

    explicit QLPHPRequest(std::string baseUrl) : m_BaseURL(std::move(baseUrl)) {}
    QLPHPRequest(std::string baseUrl, std::string function);

    /// Throws for a key that was added before.
    void AddKeyValue(std::string key, std::string value);
    /// The request must outlive the routine. A failure is logged.
    Routine PerformRequest(bool post);

    /// Also true before the request has been sent.
    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }
    std::string WithoutSecret(std::string_view text) const;

    const HttpFields& ConstructPostData() const { return m_KeyValues; }
    std::string ConstructGetData() const;

private:
    void ParseReply(const std::string& body);

    std::string m_BaseURL;
    std::string m_Error;
    bool m_Downloading = false;
    HttpFields m_KeyValues;
    std::optional<HttpRequest> DownloadData;
};
