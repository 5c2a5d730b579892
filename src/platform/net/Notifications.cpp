/*
 * Keeps channels and scheduled notifications in one JSON file, with no copy in memory. A query
 * parses the file afresh; an edit goes through Change, which reads it, applies a function to the
 * parsed schedule and writes the result back if its text differs. ToJson and FromJson must agree
 * on the key names, so a new field needs a line in both.
 */
#include "platform/net/Notifications.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace {

struct Schedule {
    std::vector<NotificationChannel> channels;
    std::vector<Notification> notifications;
};

std::filesystem::path ScheduleFile() {
    return Files::DataFolder() / "notifications.json";
}

Json ToJson(const NotificationChannel& channel) {
    return Json::Object({{"id", channel.id},
                         {"name", channel.name},
                         {"description", channel.description},
                         {"importance", channel.importance}});
}

Json ToJson(const Notification& notification) {
    // Clamping comes before scaling, so a channel fills exactly two hexadecimal digits: red 1.5
    // gives 255, "ff", and opaque red is written as "#ff0000ff".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const auto [r, g, b, a] = notification.colour;
    return Json::Object({{"id", notification.id},
                         {"channel", notification.channel},
                         {"title", notification.title},
                         {"text", notification.text},
                         {"smallIcon", notification.smallIcon},
                         {"fireTime", notification.fireTime.ToString()},
                         {"colour", fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a))},
                         {"bigText", notification.bigText}});
}

template <class Item>
Json ToJson(const std::vector<Item>& items) {
    Json array = Json::Array();
    for (const Item& item : items) array.Append(ToJson(item));
    return array;
}

Schedule FromJson(const Json& document) {
    Schedule schedule;
    for (const Json& item : document["channels"].Items()) {
        schedule.channels.push_back(
            {item["id"].AsText(), item["name"].AsText(), item["description"].AsText(), item["importance"].AsInt()});
    }
    for (const Json& item : document["scheduled"].Items()) {
        const auto fireTime = DateTime::Parse(item["fireTime"].AsText());
        // An entry whose time cannot be parsed is dropped here alone; it leaves the file with the
        // next edit that changes something.
        if (!fireTime) continue;
        // The values are matched to Notification's fields by position, so their order here must
        // follow the declaration.
        schedule.notifications.push_back({item["id"].AsInt(), item["channel"].AsText(), item["title"].AsText(),
                                          item["text"].AsText(), item["smallIcon"].AsText(), *fireTime,
                                          item["colour"].AsColour(), item["bigText"].AsBool()});
    }
    return schedule;
}

// Falls back to an empty schedule when the file gives no text, or when it is damaged, which is
// logged first.
Schedule Read() {
    try {
        if (const auto text = Files::Read(ScheduleFile())) return FromJson(Json::Parse(*text));
    } catch (const JsonError& error) {
        Log::Error("Notifications: {} is damaged: {}", ScheduleFile().string(), error.what());
        Files::SetAside(ScheduleFile());
    }
    return {};
}

std::string ToText(const Schedule& schedule) {
    return Json::Object({{"channels", ToJson(schedule.channels)}, {"scheduled", ToJson(schedule.notifications)}})
               .Dump(2) +
           "\n";
}

void Change(const std::function<void(Schedule&)>& edit) {
    Schedule schedule = Read();
    // Taken from the parsed schedule, not from the file's own text, so a difference in layout
    // alone causes no write.
    const std::string before = ToText(schedule);
    edit(schedule);
    if (const std::string after = ToText(schedule); after != before) Files::Write(ScheduleFile(), after);
}

template <class Item>
void Put(std::vector<Item>& items, const Item& item) {
    // A match is overwritten where it stands; otherwise a blank item is appended and then
    // assigned.
    const auto same = std::ranges::find(items, item.id, &Item::id);
    (same == items.end() ? items.emplace_back() : *same) = item;
}

}  // namespace

std::vector<NotificationChannel> Notifications::Channels() {
    return Read().channels;
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    Change([&](Schedule& schedule) { Put(schedule.channels, channel); });
}

std::vector<Notification> Notifications::Scheduled() {
    return Read().notifications;
}

void Notifications::Send(const Notification& notification) {
    Change([&](Schedule& schedule) {
        Put(schedule.notifications, notification);
        // Put appends a new id at the end, so ids 2 and 5 followed by 3 need sorting to 2, 3, 5.
        std::ranges::sort(schedule.notifications, {}, &Notification::id);
    });
}

void Notifications::Cancel(int id) {
    Change([&](Schedule& schedule) {
        // An unknown id removes nothing, the text stays equal, and the file is not written.
        std::erase_if(schedule.notifications, [&](const Notification& n) { return n.id == id; });
    });
}

void Notifications::CancelAllScheduled() {
    Change([](Schedule& schedule) { schedule.notifications.clear(); });
}
