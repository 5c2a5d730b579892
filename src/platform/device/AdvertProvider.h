#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/SceneObject.h"

enum class AdPosition { Top, Bottom };
enum class AdContentRating { G, PG, T, MA };

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// The advertising service. There is no network behind it: its adverts are cards marked as placeholders.
class AdvertProvider {
public:
    struct Configuration {
        AdContentRating maxContentRating = AdContentRating::G;
        bool childDirected = false;
        std::vector<std::string> testDeviceIds;
    };
    struct PartnerConsent {
        bool firstPartner = false, secondPartner = false;
        bool thirdPartnerRequiresConsent = false;
        std::string thirdPartnerConsent;
    };

    static Configuration configuration;
    static PartnerConsent partnerConsent;

    /// Calls back once, on a later frame, unless the caller is gone by then.
    static void Initialise(const Tracked* caller, std::function<void()> done);
};

/// One advert of the provider. Its events arrive on a later frame than the call that caused them, `earned` before
/// `closed`. Banners and interstitials fill only with the setting "showPlaceholderAdverts", and nothing fills offline.
class Advert final : public Tracked {
public:
    enum class Format { Banner, Interstitial, Rewarded };

    Advert(Format format, std::string unitId) : m_Format(format), m_UnitId(std::move(unitId)) {}
    ~Advert();

    Signal<> loaded, failedToLoad, opened, failedToShow, closed;
    /// With the reward's amount and type.
    Signal<int, const std::string&> earned;

    void Load(const AdRequest& request);
    bool IsLoaded() const { return m_Loaded; }
    const AdRequest& LastRequest() const { return m_Request; }

    /// A full-screen advert stops the game's frames while it shows, and is used up by it.
    void Show();

    /// For a banner. The size is in pixels.
    void Hide();
    void SetPosition(AdPosition position) { m_Position = position; }
    Vec2 Size() const;

private:
    void ShowBanner();
    void ShowFullScreen();
    void Finish(bool watchedToTheEnd);
    void Later(std::function<void()> event);

    Format m_Format;
    std::string m_UnitId;
    AdRequest m_Request;
    AdPosition m_Position = AdPosition::Top;
    bool m_Loaded = false;
    Handle<SceneObject> m_Card;
};
