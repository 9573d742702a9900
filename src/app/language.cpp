// Language files and lang.txt.
#include "app/language.h"

#include <cctype>
#include <cstdlib>

#include "app/configuration.h"
#include "app/log.h"
#include "platform/core/files.h"
#include "platform/core/profile.h"
#include "platform/core/text_encoding.h"

namespace zembrol {

namespace {
// What a lookup gives for a key the file does not have: no text holds it.
const std::string kAbsent = "\x1f";
}  // namespace

// Lower-cases the characters before the first '_', '.', '@' or '-', so "pt_BR.UTF-8" gives "pt"
// and "C.UTF-8" gives "c", which is then turned into an empty result; an empty locale also gives
// empty.
std::string LocaleLanguage(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code == "c" || code == "posix" ? "" : code;
}

// The first variable that is set and not empty wins, so an empty LC_ALL falls through to
// LC_MESSAGES; with none set the result is empty, which FileForLocale treats as no language.
std::string MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

Language::Language(const AppPaths& paths, StartupLog& log) : paths_(paths), log_(log) {}

std::string Language::ini_GetParam(const std::string& section, const std::string& key) const {
    // Without a chosen language there is no file to read: every text is "...".
    if (current_.empty()) return "...";
    return TextOr(section, key, "...");
}

// The first shipped file that matches wins, in FindFiles order. A file's name is checked too:
// "de.ini" reduces to "de" and so matches "de_AT.UTF-8". An empty code skips the matching and goes
// straight to the English check; the default is returned without checking that it exists.
std::string Language::FileForLocale(const std::string& locale) const {
    const std::string code = LocaleLanguage(locale);
    const std::vector<std::string> files = platform::FindFiles(paths_.Shipped("lang/*.ini"));
    if (!code.empty())
        for (const std::string& file : files) {
            const std::string stated =
                platform::GetPrivateProfileString("Language", "Locale", "", paths_.Shipped("lang/" + file));
            if (LocaleLanguage(stated) == code || LocaleLanguage(file) == code) return file;
        }
    for (const std::string& file : files)
        if (file == kFallbackLanguage) return file;
    return kDefaultLanguage;
}

// Only a save that cannot be written, or a lang.txt that cannot be read, returns false, and then
// no captions are applied. A first start whose write fails is only logged and still returns true.
bool Language::set_lang(bool save, const std::string& locale) {
    const std::string langTxt = paths_.root + "/lang.txt";
    if (save) {
        std::string error;
        if (!platform::WriteFileAtomic(langTxt, current_ + "\n", &error)) {
            log_.f_Log("set_lang() - " + error, kLogPlain, false);
            return false;
        }
    } else if (!platform::FileExists(langTxt)) {
        // A first start: the player's own language, kept from now on.
        current_ = FileForLocale(locale);
        log_.f_Log("set_lang() - first start: " + current_ + " for the locale \"" + locale + "\"", kLogPlain, true);
        std::string error;
        if (!platform::WriteFileAtomic(langTxt, current_ + "\n", &error))
            log_.f_Log("set_lang() - " + error, kLogPlain, false);
    } else {
        const platform::FileRead read = platform::ReadFileChecked(langTxt);
        if (!read.Ok()) {
            log_.f_Log("set_lang() - " + read.error + " (" + langTxt + ")", kLogPlain, false);
            return false;
        }
        std::string text = platform::DecodeFileText(read.bytes);
        // With no line break find_first_of gives npos, and substr then keeps the whole text.
        std::string line = text.substr(0, text.find_first_of("\r\n"));
        // An empty line skips a_FindFile, so only the set_lang failure record is logged; a named
        // file that is missing gets a_FindFile's own failure record as well.
        if (!line.empty() && a_FindFile(log_, paths_.Shipped("lang/" + line))) {
            current_ = line;
        } else {
            current_ = kDefaultLanguage;
            log_.f_Log("set_lang() - set default language - err.desc -" + std::string(" file not found: ") + line,
                       kLogPlain, false);
        }
    }
    g_SetMainCaptions();
    return true;
}

// Names are appended without clearing the vector. The log tells a listing error apart from an
// empty folder, and either one resets the current language to the default.
bool Language::get_languages(std::vector<std::string>* names) {
    std::string error;
    std::vector<std::string> found = platform::FindFiles(paths_.Shipped("lang/*.ini"), &error);
    if (found.empty()) {
        log_.f_Log(error.empty() ? "get_languages() - no files found" : "get_languages() - " + error, kLogPlain,
                   false);
        current_ = kDefaultLanguage;
        return false;
    }
    for (const std::string& name : found) names->push_back(name);
    return true;
}

// Unlike set_lang, this checks with FileExists, so nothing is logged, and a lang.txt that cannot
// be read simply falls through to the locale.
std::string Language::FileForTexts() const {
    if (!current_.empty()) return current_;
    // Before the language is read (a box at start-up): the file lang.txt names, else
    // the locale's; nothing is logged or written.
    if (const std::optional<std::string> chosen = platform::ReadFile(paths_.root + "/lang.txt")) {
        const std::string text = platform::DecodeFileText(*chosen);
        const std::string line = text.substr(0, text.find_first_of("\r\n"));
        if (!line.empty() && platform::FileExists(paths_.Shipped("lang/" + line))) return line;
    }
    return FileForLocale(MessagesLocale());
}

// The sentinel default separates a missing key from one that is present but empty: an empty text
// in the chosen file is returned as it is, not replaced by English. The second lookup is skipped
// when the chosen file already is the English one.
std::string Language::TextOr(const std::string& section, const std::string& key, const std::string& fallback) const {
    const std::string file = FileForTexts();
    std::string text = platform::GetPrivateProfileString(section, key, kAbsent, paths_.Shipped("lang/" + file));
    if (text == kAbsent && file != kFallbackLanguage)
        text = platform::GetPrivateProfileString(section, key, kAbsent,
                                                 paths_.Shipped(std::string("lang/") + kFallbackLanguage));
    return text == kAbsent ? fallback : text;
}

// Built once, on the first call. Each accessor returns a pointer into whichever MainCaptions it is
// given, so the same table fills any instance.
const std::vector<MainLabelKey>& MainLabelKeys() {
    using C = MainCaptions;
    static const std::vector<MainLabelKey> keys = {
        {"lblScoreCap", [](C& c) { return &c.lblScoreCap; }, "Score"},
        {"lblPlaceCap", [](C& c) { return &c.lblPlaceCap; }, "Place"},
        {"lblDBCap", [](C& c) { return &c.lblBonusCap[0]; }, "Zembrol bonus"},
        {"lblTBCap", [](C& c) { return &c.lblBonusCap[1]; }, "Time bonus"},
        {"lblChBCap", [](C& c) { return &c.lblBonusCap[2]; }, "Change bonus"},
        {"lblInvBCap", [](C& c) { return &c.lblBonusCap[3]; }, "Inversia bonus"},
        {"lblCoBCap", [](C& c) { return &c.lblBonusCap[4]; }, "Color bonus"},
        {"lblTakeBackCap", [](C& c) { return &c.lblTakeBackCap; }, "Take back"},
        {"lstTableCap", [](C& c) { return &c.lstTableCap; }, "Top 100"},
        {"lstLevelCap", [](C& c) { return &c.lstLevelCap; }, "Level Top 100"},
        {"lblLevelPlaceCap", [](C& c) { return &c.lblLevelPlaceCap; }, "In level"},
        {"lblLeaderCap", [](C& c) { return &c.lblLeaderCap; }, "1st"},
        {"lblLevel", [](C& c) { return &c.lblLevel; }, "Level # %1"},
        {"lblCountLines", [](C& c) { return &c.lblCountLines; }, "%1-Lines*%2 = %3"},
        {"txtPause", [](C& c) { return &c.txtPause; }, "Pause"},
    };
    return keys;
}

// A missing file or an empty Name both give the file name.
std::string Language::LanguageName(const std::string& fileName) const {
    const std::string name =
        platform::GetPrivateProfileString("Language", "Name", "", paths_.Shipped("lang/" + fileName));
    return name.empty() ? fileName : name;
}

// The seven buttons fill the first members by position through ini_GetParam, so they read "..."
// until a language is set. The labels go through TextOr, which reads a file even before set_lang
// has run.
MainCaptions Language::MainWindowCaptions() const {
    MainCaptions c{ini_GetParam("fMain", "cPause"),    ini_GetParam("fMain", "cSettings"),
                   ini_GetParam("fMain", "cHelp"),     ini_GetParam("fMain", "cNewGame"),
                   ini_GetParam("fMain", "cMainView"), ini_GetParam("fMain", "cDemo"),
                   ini_GetParam("fMain", "cExit")};
    for (const MainLabelKey& k : MainLabelKeys()) *k.field(c) = TextOr("fMain", k.key, k.english);
    return c;
}

void Language::g_SetMainCaptions() {
    // Without a sink the captions are built and then dropped.
    if (captionSink_) captionSink_(MainWindowCaptions());
}

// Trial decides the type before gameType does, and type 1 is a fixed word that is never
// translated. For example, speed 1, gameType 3 and no trial give ct_optSpeed1 and ct_optType2; a
// speed of 3 leaves the speed caption empty.
ModeCaptions g_GetModeCaptions(const Language& language, int speed, int gameType, bool trial) {
    ModeCaptions c;
    if (speed >= 0 && speed <= 2) c.speed = language.ini_GetParam("fSettings", "ct_optSpeed" + std::to_string(speed));
    if (trial) c.type = language.ini_GetParam("fSettings", "ct_optType3");
    else if (gameType == 1) c.type = "Zembrol";
    else if (gameType == 2) c.type = language.ini_GetParam("fSettings", "ct_optType1");
    else if (gameType == 3) c.type = language.ini_GetParam("fSettings", "ct_optType2");
    return c;
}

}  // namespace zembrol
