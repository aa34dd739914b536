#pragma once

#include "raft/common.h"

namespace Raft {

/// Experience points and the level. The level is shown and saved, and has no effect on play.
class ExperienceController : public Behaviour {
public:
    static inline Ref<ExperienceController> instance;

    int curLvl = 1;
    Ref<Image> fillExp;
    Ref<Text> expText, lvlText;
    std::string levelPrefix = "Lv ";

    /// The points towards the next level.
    int CurExp() const { return curExp; }
    void SetCurExp(int points);
    void AddPoint() { SetCurExp(curExp + 1); }
    int ExpNextLvl() const { return curLvl * 5 + 10; }

    /// Goes up a level when the points suffice, dropping any surplus, and refreshes the display.
    void UpdateExp();

    void OnCreate() override { instance = this; }

private:
    int curExp = 0;
};

}  // namespace Raft
