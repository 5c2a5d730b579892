/*
 * Gathers form fields, posts them to one address and keeps the outcome. The caller adds the fields
 * first, awaits PostRequest and then asks HasError before reading the response.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/net/Http.h"

/// One form posted to the leaderboard server. Its values are never logged.
class KTNetwork {
public:
    // An empty base gives an empty address rather than a bare path. `function` is appended as it
    // is, so it has to bring its own slash.
    explicit KTNetwork(const std::string& base, const std::string& function = "")
        : baseURL(base.empty() ? "" : base + function) {}

    void AddKeyValue(std::string key, std::string value) { keyValues.emplace_back(std::move(key), std::move(value)); }
    const HttpFields& ConstructPostData() const { return keyValues; }
    /// This object must outlive the routine.
    Routine PostRequest() {
        const HttpRequest request = Http::PostForm(baseURL, ConstructPostData());
        co_await request.Finished();
        isError = !request.Succeeded();
        if (!isError) downloadResponse = request.Body();
    }

    const std::optional<std::string>& GetResponse() const { return downloadResponse; }
    bool HasError() const { return isError; }
    const std::string& GetBaseURL() const { return baseURL; }

private:
    std::string baseURL;
    HttpFields keyValues;
    std::optional<std::string> downloadResponse;
    bool isError = false;
};
