// Message boxes of the application frame.
#include "app/messages.h"

#include "app/language.h"
#include "game/labels.h"
#include "platform/shell.h"

namespace zembrol {

namespace {
// The language the boxes speak. It stays null until UseLanguageForBoxes is called, and while it is
// null BoxText uses each key's English text.
const Language* boxLanguage = nullptr;
}  // namespace

// Only the pointer is kept: the caller keeps the language alive while boxes can be shown, or
// passes null to go back to English.
void UseLanguageForBoxes(const Language* language) { boxLanguage = language; }

std::string BoxText(const BoxTextKey& text, const std::vector<std::string>& values) {
    // The looked-up text or the English one goes through FillIn, so "%1" in kTextNoDesktopHandler
    // becomes the file or link; a text without placeholders comes back as it is.
    return FillIn(boxLanguage ? boxLanguage->TextOr("Messages", text.key, text.english) : text.english, values);
}

platform::BoxAnswer ShowBox(const std::string& text, platform::BoxIcon icon, platform::BoxButtons buttons,
                            platform::BoxAnswer defaultAnswer) {
    // The captions are set again before every box, so a language switched in between also changes
    // the buttons.
    platform::SetBoxButtonCaptions(
        {BoxText(kCaptionOk), BoxText(kCaptionCancel), BoxText(kCaptionYes), BoxText(kCaptionNo)});
    return platform::ShowMessageBox(platform::BoxRequest{kAppTitle, text, icon, buttons, defaultAnswer});
}

void g_InfoBox(const std::string& text) { ShowBox(text, platform::BoxIcon::Information); }

void g_ErrorReport(const std::string& message, const std::string& function, const ErrorInfo& error) {
    // The labels are fixed English literals; only the function, the message and the error's fields
    // change.
    ShowBox("Function : " + function + "\nMessage : " + message + "\n\nnum : " + std::to_string(error.number) +
                "\ndesk : " + error.description,
            platform::BoxIcon::Exclamation);
}

bool AskOkCancel(const std::string& text, platform::BoxIcon icon) {
    // Any answer but Ok gives false, including the default Cancel.
    return ShowBox(text, icon, platform::BoxButtons::OkCancel, platform::BoxAnswer::Cancel) ==
           platform::BoxAnswer::Ok;
}

bool OpenWithDesktopOrSay(const std::string& fileOrUrl) {
    if (platform::OpenWithDesktop(fileOrUrl)) return true;
    // The box comes only after the desktop handler failed, and it names the file or link in place
    // of %1.
    ShowBox(BoxText(kTextNoDesktopHandler, {fileOrUrl}), platform::BoxIcon::Exclamation);
    return false;
}

}  // namespace zembrol
