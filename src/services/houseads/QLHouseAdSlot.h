#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "services/houseads/QLHouseAd.h"

/// A named list of adverts that are handed out in turn.
class QLHouseAdSlot {
public:
    explicit QLHouseAdSlot(std::string name) : Name(std::move(name)) {}

    std::string Name;
    QLHouseAd::Shared DefaultAdvert;

    void AddAdvert(QLHouseAd::Shared ad) { m_AdList.push_back(std::move(ad)); }
    void Reverse() { std::ranges::reverse(m_AdList); }
    /// None when it is empty.
    QLHouseAd::Shared GetNextAdvert() {
        if (m_AdList.empty()) {
            Log::Info("QLHouseAdSlot: Advert list was empty");
            return nullptr;
        }
        return m_AdList[m_CurrentIndex++ % m_AdList.size()];
    }

private:
    std::vector<QLHouseAd::Shared> m_AdList;
    size_t m_CurrentIndex = 0;
};
