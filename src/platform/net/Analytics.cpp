/*
 * Collects events as lines of JSON in memory and passes them on in batches, as an HTTP post or to
 * a file. Each LogEvent ends in Record, which hooks FlushWhenDue to Http::Polled at the first
 * event, so the delay is counted by the network poll. Flush empties the buffer whatever becomes of
 * the batch: a failed post is not sent again.
 */
#include "platform/net/Analytics.h"

#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace {

constexpr size_t LargestBuffer = 256 << 10;
constexpr size_t LargestFile = 1 << 20;
constexpr float FlushDelay = 2;
constexpr float LongestWaitAtQuit = 1;

std::string buffer;
float secondsBuffered = 0;
// Held until they are done, because Http's own list has weak references and does not keep a
// transfer alive.
std::vector<HttpRequest> uploads;

/// The whole lines among the last `size` bytes.
std::string NewestLines(std::string_view lines, size_t size) {
    if (lines.size() <= size) return std::string(lines);
    // The search starts one byte before the tail, so that a line beginning exactly there is kept:
    // of "ab\ncd\n" with size 3, "cd\n" remains.
    const size_t end = lines.find('\n', lines.size() - size - 1);
    return std::string(end == std::string_view::npos ? "" : lines.substr(end + 1));
}

void FlushWhenDue() {
    if (buffer.empty()) return;
    secondsBuffered += Time::RealDelta();
    // While saving is held the time goes on adding up, so the flush follows at the first poll
    // after the hold.
    if (secondsBuffered >= FlushDelay && !Preferences::IsAutoSaveHeld()) Analytics::Flush();
}

void Record(std::string_view event, Json parameters) {
    [[maybe_unused]] static const bool connected = (Http::Polled.ConnectForever(FlushWhenDue), true);
    buffer += Json::Object({{"event", event}, {"parameters", std::move(parameters)}}).Dump();
    buffer += '\n';
    // Cut to half and not just to the limit, so that a full buffer is not cut again at each event.
    if (buffer.size() > LargestBuffer) buffer = NewestLines(buffer, LargestBuffer / 2);
}

void AppendToFile(const std::string& lines) {
    const std::filesystem::path file = Files::DataFolder() / "analytics.jsonl";
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (!missing && size + lines.size() > LargestFile) {
        // Half of the file's limit plus a buffer of at most 256 KiB stays below 1 MiB. A file
        // whose size cannot be read is appended to instead.
        Files::Write(file, NewestLines(Files::Read(file).value_or(""), LargestFile / 2) + lines);
    } else {
        Files::Append(file, lines);
    }
}

}  // namespace

void Analytics::LogEvent(std::string_view event, std::initializer_list<Json::Member> parameters) {
    Record(event, Json::Object(parameters));
}

void Analytics::LogEvent(std::string_view event, std::string_view parameter, const Json& value) {
    LogEvent(event, {{std::string(parameter), value}});
}

void Analytics::LogEarn(std::string_view currency, int amount) {
    LogEvent("earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", std::to_string(amount)}});
}

void Analytics::LogSpend(std::string_view item, std::string_view currency, int amount) {
    LogEvent("spend_virtual_currency",
             {{"item_name", item}, {"virtual_currency_name", currency}, {"value", std::to_string(amount)}});
}

void Analytics::Flush() {
    secondsBuffered = 0;
    std::erase_if(uploads, std::mem_fn(&HttpRequest::IsDone));
    if (const std::string lines = std::exchange(buffer, {}); !lines.empty()) {
        if (const auto url = Settings::Url("analyticsHost", "/events")) {
            uploads.push_back(Http::Post(*url, lines, {.headers = {{"Content-Type", "application/x-ndjson"}}}));
        } else {
            AppendToFile(lines);
        }
    }
    if (Application::IsQuitting() && !uploads.empty()) {
        // All pending transfers move during this wait, the earlier uploads too, but it ends with
        // the newest one or after a second.
        Http::WaitFor(uploads.back(), LongestWaitAtQuit);
        uploads.clear();
    }
}
