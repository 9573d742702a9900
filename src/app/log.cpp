// The start-up log writer.
#include "app/log.h"

#include <ctime>

#include "app/messages.h"

namespace zembrol {

namespace {
const char* const kStars = "*** *** *** *** *** *** *** *** ***";

// Each call reads the clock on its own, so the date and time in one banner come from two separate
// reads.
std::string Format(const char* fmt) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, fmt, &tm);
    return buf;
}
}  // namespace

StartupLog::Clock StartupLog::SystemClock() {
    return Clock{[] { return Format("%d.%m.%Y"); }, [] { return Format("%H:%M:%S"); }};
}

StartupLog::~StartupLog() = default;

// Each line is flushed at once: the log is what is left to read when the game dies.
bool StartupLog::WriteLine(const std::string& line) { return file_.WriteLine(line); }

// Create truncates the file. If either banner line fails, the file is closed and the critical box
// is shown; otherwise the "f_OpenLog()" record becomes record 1.
bool StartupLog::f_OpenLog(const std::string& path) {
    if (!file_.Create(path) || !WriteLine(clock_.date() + "   " + clock_.time() + "    Start") || !WriteLine(kStars)) {
        file_.Close();
        ShowBox(BoxText(kTextLogNotOpened), platform::BoxIcon::Critical);
        return false;
    }
    f_Log("f_OpenLog()", kLogPlain, true);
    return true;
}

// With no open file nothing is written and the result is false; the results of the closing lines'
// writes are ignored.
bool StartupLog::f_CloseLog() {
    if (!file_.IsOpen()) return false;
    f_Log("f_CloseLog()", kLogPlain, true);
    WriteLine(kStars);
    WriteLine(clock_.date() + "   " + clock_.time() + "    End");
    file_.Close();
    return true;
}

// An entry grows the indentation before its prefix and a leave shrinks it first, so each ">>"
// lines up with its "<<". From an empty indentation, entering gives "...>> ", a plain record then
// gives "...", and leaving gives "<< ". A record looks like "12 03:51:17  ...>> gg_InitSound()".
bool StartupLog::f_Log(const std::string& message, int kind, bool ok) {
    ++counter_;
    std::string prefix;
    switch (kind) {
        case kLogEnter:
            indent_ += "...";
            prefix = indent_ + ">> ";
            break;
        case kLogLeave:
            if (indent_.size() >= 3) indent_.resize(indent_.size() - 3);
            prefix = indent_ + "<< ";
            break;
        case kLogPlain: prefix = indent_; break;
        default: break;
    }
    std::string line = std::to_string(counter_) + " " + clock_.time() + "  " + prefix + message;
    if (!ok) line += " --- FAILED !!!";
    if (!WriteLine(line)) return false;
    // A record that fails to write returns before reaching here, so it does not move the bar;
    // records after the 35th never move it either.
    if (!initComplete_ && counter_ <= kProgressMax && progress_) progress_(counter_, kProgressMax);
    return true;
}

}  // namespace zembrol
