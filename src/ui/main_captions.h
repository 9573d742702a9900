// The main window's captions from the language file: the seven buttons, the fixed
// labels beside the 3D view, the patterns the level line and the row counters are
// shown in, and the texts drawn over the scene.
#pragma once

#include <array>
#include <string>

namespace zembrol {

struct MainCaptions {
    std::string chkPause, chkSet, chkHelp, chkNew, chkView0, chkDemo, chkExit;
    std::string lblScoreCap;                  // above the score
    std::string lblPlaceCap;                  // "Place" before the live place
    std::string lblLevelPlaceCap;             // before the place in the level's table
    std::string lblLeaderCap;                 // before the first-place holder's name
    std::array<std::string, 5> lblBonusCap;   // lblDB, lblTB, lblChB, lblInvB, lblCoB
    std::string lblTakeBackCap;               // before the take-back lamps
    std::string lstTableCap, lstLevelCap;     // titles of the two record lists
    std::string lblLevel;                     // "Level # %1": the level line, and the level's title over the scene
    std::string lblCountLines;                // "%1-Lines*%2 = %3": a row counter
    std::string txtPause;                     // drawn over a paused game
};

}  // namespace zembrol
