#pragma once

#include "raft/common.h"

namespace Raft {

/// A planted tree: it grows for two minutes, and from then on bears bananas at its children 1 to 4.
class TreeSystem : public Behaviour {
public:
    Template bananaTemplate;
    float timerCheck = 0;  ///< Its age in seconds.
    float timerUpd = 0;    ///< Seconds to the next growth or banana.

    void OnUpdate() override;
};

}  // namespace Raft
