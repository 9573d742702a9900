// Label texts the rules keep up to date: the five bonus totals and the row-count labels.
#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"

namespace zembrol {

// Each bonus total as a decimal number, or "---" while it is 0.
void m_SetLblCaptions(GameState& s);
// "2-Lines*3 = 3600": rows n, how often, and the points of all of them.
std::string CountLinesCaption(int n, int32_t kinds, int32_t points);

// The labels in a language's words, for the windows that show them: `pattern` holds
// %1, %2, %3 where the numbers go ("Level # %1", "%1-Lines*%2 = %3"). The rules keep
// their own texts (the dumps and replays show those); a text of another form is
// shown as it is.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);
std::string LevelLabelIn(const std::string& rulesText, const std::string& pattern);
std::string CountLinesLabelIn(const std::string& rulesText, const std::string& pattern);

}  // namespace zembrol
