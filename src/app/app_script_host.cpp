// The application as the key table's and the scripts' host: window commands (close,
// configuration keys, pause, the material window) and what a script asks beyond the
// rules (clicks, answers, typing, settings, the dump's lists).
#include "app/app.h"

#include "app/setting_keys.h"
#include "platform/message_box.h"

namespace zembrol {

bool App::ReloadConfiguration() {
    config_.ini_MainIni(1);
    SettingsChangedInGame();
    return true;
}

bool App::SaveConfiguration() {
    config_.ini_MainIni(0);
    return true;
}

bool App::CloseMainWindow() {
    Form_QueryUnload();
    return true;
}

bool App::EscPause() {
    // Esc in a tool window beside the game closes that window, not the game.
    if (ScriptWindow* tool = ToolWindow()) tool->Key("Esc");
    else ToggleEscPause();
    return true;
}

bool App::Type(const std::string& text) {
    window_.typedText = text;
    return true;
}

bool App::Answer(const std::string& word) {
    // The configuration window takes "load" or "save" (no answer cancels it);
    // message boxes take the rest.
    if (word == "load" || word == "save") {
        window_.dialogAnswers.push_back(word);
        return true;
    }
    platform::BoxAnswer answer;
    if (!platform::ParseBoxAnswer(word, &answer)) return false;
    platform::QueueBoxAnswer(answer);
    return true;
}

bool App::Set(const std::string& name, const std::string& value, std::string* problem) {
    SettingRef ref;
    return FindSetting(settings_, name, &ref) && AssignSetting(value, ref, problem);
}

std::vector<std::pair<std::string, std::string>> App::SettingValues() {
    return zembrol::SettingValues(settings_);
}

}  // namespace zembrol
