// The game's message boxes and their texts: the information box, the error report and
// the start-up questions, all titled with the application title. Their texts and the
// buttons' captions come from [Messages] of the player's language file, English where
// the file lacks them (or before any file can be read).
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace zembrol {

inline constexpr const char* kAppTitle = "Zembrol";

class Language;

// A box text: its key in [Messages] and the English text.
struct BoxTextKey {
    const char* key;
    const char* english;
};

inline constexpr BoxTextKey kTextLogNotOpened{"msgLogNotOpened", "The log file could not be opened"};
inline constexpr BoxTextKey kTextLogNotCreated{"msgLogNotCreated", "The log file could not be created"};
inline constexpr BoxTextKey kTextInitFailed{"msgInitFailed", "Zembrol could not be started."};
inline constexpr BoxTextKey kTextContinueLoading{"msgContinueLoading", "Continue loading?"};
inline constexpr BoxTextKey kTextSoundInitFailed{"msgSoundInitFailed", "The sound device could not be opened"};
inline constexpr BoxTextKey kTextDesktopUnknown{"msgDesktopUnknown", "The desktop's settings could not be read"};
inline constexpr BoxTextKey kTextNoDesktopHandler{"msgNoDesktopHandler",
                                                  "No program was found to open files and links (xdg-open): %1"};
inline constexpr BoxTextKey kTextBadParameters{"msgBadParameters", "Invalid parameters"};
inline constexpr BoxTextKey kTextNoLanguages{"msgNoLanguages", "Language files not found"};
inline constexpr BoxTextKey kTextTextureNotLoaded{"msgTextureNotLoaded", "The texture could not be loaded: %1"};
inline constexpr BoxTextKey kCaptionOk{"btnOK", "OK"};
inline constexpr BoxTextKey kCaptionCancel{"btnCancel", "Cancel"};
inline constexpr BoxTextKey kCaptionYes{"btnYes", "Yes"};
inline constexpr BoxTextKey kCaptionNo{"btnNo", "No"};

// The boxes speak `language` from now on (null: English).
void UseLanguageForBoxes(const Language* language);
// A box text in the player's language, `values` in place of %1, %2, ...
std::string BoxText(const BoxTextKey& text, const std::vector<std::string>& values = {});

// A runtime error as the error report shows it: a number and a description.
struct ErrorInfo {
    int number = 0;
    std::string description;
};

platform::BoxAnswer ShowBox(const std::string& text, platform::BoxIcon icon,
                            platform::BoxButtons buttons = platform::BoxButtons::Ok,
                            platform::BoxAnswer defaultAnswer = platform::BoxAnswer::Ok);

// Information icon, OK button.
void g_InfoBox(const std::string& text);
// "Function : ", "Message : ", "num : ", "desk : " with the exclamation icon. Writes nothing to the log.
void g_ErrorReport(const std::string& message, const std::string& function, const ErrorInfo& error);
// OK/Cancel question with Cancel as the default button; true for OK.
bool AskOkCancel(const std::string& text, platform::BoxIcon icon);
// Hands a file or a link to the desktop's handler; when there is none, or it cannot be
// started, says so in a box naming the file or link. True when the handler started.
bool OpenWithDesktopOrSay(const std::string& fileOrUrl);

}  // namespace zembrol
