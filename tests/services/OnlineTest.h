/*
 * Runs the game against a loopback server and gives tests the means to look at the outcome from
 * outside. The constructor redirects the advert and studio hosts and starts recording opened URLs
 * before a test body can launch the game. Remote config and consent have host settings of their
 * own, which a test has to redirect itself.
 */
#pragma once

#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Strings.h"
#include "platform/device/Application.h"
#include "platform/net/Analytics.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/LoopbackServer.h"

/// The real game, with the publisher's and the studio's servers on loopback.
class OnlineTest : public GameTest {
protected:
    static constexpr const char* GamesPath = "/ad/71.json";
    static constexpr const char* AdvertsPath = "/ad/56.json/true/true";
    static constexpr const char* WeeklyPath = "/api/scores/weekly";

    OnlineTest() {
        Settings::Set("advertHost", m_Server.Url());
        Settings::Set("studioHost", m_Server.Url());
        Application::UrlOpened.Connect(this, [this](const std::string& url) { m_OpenedUrls.push_back(url); });
    }

    static NMenuManager& Menus() { return *NMenuManager::Manager; }
    static std::string Png(int width, int height) { return Bitmap(width, height, {240, 150, 30, 255}).EncodePng(); }

    // Covers the house adverts and the more-games page; the remote config cache lies directly in
    // DataFolder().
    std::filesystem::path Cached(const std::string& name) const { return DataFolder() / "HouseAds" / name; }

    // Compares the whole target, query included: "/a.png?0" does not count towards "/a.png".
    int CountRequests(const std::string& target) const {
        return static_cast<int>(std::ranges::count(m_Server.Requests(), target, &LoopbackServer::Request::target));
    }

    /// The parameters of each analytics event of this name, in order.
    std::vector<Json> Events(std::string_view name) const {
        // Events not yet written out would otherwise be missing from the file.
        Analytics::Flush();
        std::vector<Json> found;
        for (const auto& line : Strings::Split(Files::Read(DataFolder() / "analytics.jsonl").value_or(""), '\n')) {
            // Splitting leaves an empty piece after the last newline, which becomes a null Json
            // and matches no event name.
            const Json entry = line.empty() ? Json() : Json::Parse(line);
            if (entry["event"].AsText() == name) found.push_back(entry["parameters"]);
        }
        return found;
    }

    /// What the visible texts of this name say, in draw order.
    static std::vector<std::string> Labels(std::string_view name) {
        std::vector<std::string> labels;
        for (const WidgetInfo& widget : Canvas::VisibleWidgets()) {
            if (widget.name == name) labels.push_back(widget.label);
        }
        return labels;
    }

    LoopbackServer m_Server;
    std::vector<std::string> m_OpenedUrls;
};

using Texts = std::vector<std::string>;
