#pragma once

#include <string>

namespace Publisher {

/// Settings for an advertising service. The desktop host has no use for them.
struct AdvertisementSO {
    std::string gameId;
    bool isTest = true;
    bool showOnStart = true;
    float showAdAfter = 120;  ///< Seconds.
};

}  // namespace Publisher
