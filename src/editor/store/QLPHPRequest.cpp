/*
 * Collects key-value pairs, sends them as a form or in the address, and turns the reply into
 * JSONData and ResponseType. Pairs must be added before PerformRequest, which waits for the
 * download and hands a body to ParseReply only when no transfer error occurred. A reply that
 * cannot be understood leaves Error() empty, so success has to be judged by ResponseType.
 */
#include "editor/store/QLPHPRequest.h"

#include "foundation/debug/QLDebug.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/net/Url.h"

QLPHPRequest::QLPHPRequest(std::string baseUrl, std::string function) : QLPHPRequest(std::move(baseUrl)) {
    // The function's name travels as an ordinary pair, so adding "_f" again throws.
    AddKeyValue("_f", std::move(function));
}

void QLPHPRequest::AddKeyValue(std::string key, std::string value) {
    if (std::ranges::count(m_KeyValues, key, &HttpFields::value_type::first) > 0) {
        throw std::invalid_argument(fmt::format("QLPHPRequest: the key \"{}\" was added twice", key));
    }
    m_KeyValues.emplace_back(std::move(key), std::move(value));
}

std::string QLPHPRequest::ConstructGetData() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : m_KeyValues)
        pairs.push_back(fmt::format("{}={}", Url::Escape(key), Url::Escape(value)));
    return fmt::format("{}", fmt::join(pairs, "&"));
}

Routine QLPHPRequest::PerformRequest(bool post) {
    // A second call during a download ends at once, without waiting for the first.
    if (std::exchange(m_Downloading, true)) co_return;
    // The base address may already hold a query: after "api?token=x" the pairs follow an "&",
    // after plain "api" a "?".
    const char separator = Strings::Contains(m_BaseURL, "?") ? '&' : '?';
    DownloadData = post ? Http::PostForm(m_BaseURL, ConstructPostData(), options)
                        : Http::Get(m_BaseURL + separator + ConstructGetData(), options);
    co_await DownloadData->Finished();
    m_Downloading = false;
    // Set before DidErrorOccur, which judges by this text.
    m_Error = WithoutSecret(DownloadData->Error());
    if (DidErrorOccur()) {
        QLDebug::LogNetworkAction(fmt::format("QLPHPRequest.PerformRequest Error: {}", m_Error), true);
    } else {
        ParseReply(DownloadData->Body());
    }
}

void QLPHPRequest::ParseReply(const std::string& body) {
    // The reply is not quoted, nor is the parser's account of it: either could hold a piece of the address.
    try {
        JSONData = Json::Parse(body);
    } catch (const JsonError&) {
        return Log::Error("QLPHPRequest: the reply is not JSON");
    }
    const auto result = ParseEnum<PHPResponseType>((*JSONData)["fR"]["m"].AsText());
    if (!result) Log::Error("QLPHPRequest: the reply names no known result");
    // The text must match an enumerator's name: "success" is taken, while an unknown word gives
    // BadParse.
    ResponseType = result.value_or(PHPResponseType::BadParse);
}

bool QLPHPRequest::DidErrorOccur() {
    // Asking too early stores this text, which Error() then returns until a request finishes.
    if (!DownloadData) m_Error = "Download data was null";
    return !m_Error.empty();
}

std::string QLPHPRequest::WithoutSecret(std::string_view text) const {
    return secret.empty() ? std::string(text) : Strings::Replace(text, secret, "***");
}
