// Label texts: plain decimal numbers, no grouping.
#include "game/labels.h"

#include <cstdio>

namespace zembrol {

namespace {
// A total of 0 reads "---"; any other value, negative ones included, is printed in plain decimal.
std::string TotalText(int32_t v) { return v == 0 ? std::string("---") : std::to_string(v); }
}  // namespace

void m_SetLblCaptions(GameState& s) {
    s.lblDB = TotalText(s.g_ZembBonus);
    s.lblTB = TotalText(s.g_TimeBonus);
    s.lblChB = TotalText(s.g_ChangeBonus);
    s.lblInvB = TotalText(s.g_InversiaBonus);
    s.lblCoB = TotalText(s.g_ColorBonus);
}

std::string CountLinesCaption(int n, int32_t kinds, int32_t points) {
    // The product is taken in 64 bits, so kinds * points cannot overflow int32. For example, n 2,
    // kinds 3 and points 1200 give "2-Lines*3 = 3600".
    return std::to_string(n) + "-Lines*" + std::to_string(kinds) + " = " +
           std::to_string(static_cast<int64_t>(kinds) * points);
}

// Only %1 to %9 with a matching value are replaced. "%0", "%%" and a %3 with only two values stay
// as written, and "%10" becomes value 1 followed by "0". For example, "%1-Lines" with {"4"} gives
// "4-Lines".
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    for (size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // When `next` is not a digit, this index wraps to a huge value. It is never used then,
        // because the digit check comes first.
        const size_t index = static_cast<size_t>(next - '1');
        if (pattern[k] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out += values[index];
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

std::string LevelLabelIn(const std::string& rulesText, const std::string& pattern) {
    static const std::string kPrefix = "Level # ";
    // An empty pattern, or a text that does not start with "Level # ", is returned unchanged. For
    // example, "Level # 7" with "Niveau %1" gives "Niveau 7".
    if (pattern.empty() || rulesText.compare(0, kPrefix.size(), kPrefix) != 0) return rulesText;
    return FillIn(pattern, {rulesText.substr(kPrefix.size())});
}

std::string CountLinesLabelIn(const std::string& rulesText, const std::string& pattern) {
    long long n = 0, kinds = 0, total = 0;
    int used = 0;
    // %n is not counted in sscanf's result, which must be 3. The `used` check rejects trailing
    // text, so "2-Lines*3 = 3600x" is shown as it is. The numbers are printed again, so
    // "2-Lines*03 = 3600" comes out with "3".
    if (pattern.empty() || std::sscanf(rulesText.c_str(), "%lld-Lines*%lld = %lld%n", &n, &kinds, &total, &used) != 3 ||
        static_cast<size_t>(used) != rulesText.size())
        return rulesText;
    return FillIn(pattern, {std::to_string(n), std::to_string(kinds), std::to_string(total)});
}

}  // namespace zembrol
