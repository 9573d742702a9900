// The end-of-game windows shown in window and scripted runs.
#include "app/result_windows.h"

#include <cstdlib>

#include "app/language.h"
#include "app/messages.h"
#include "game/game_types.h"
#include "platform/core/profile.h"
#include "platform/core/text_encoding.h"
#include "ui/stat_windows.h"

namespace zembrol {

// Only Yes accepts the empty name; No and the default Cancel both give false.
bool AcceptEmptyName(const std::string& question) {
    return ShowBox(question, platform::BoxIcon::Question, platform::BoxButtons::YesNoCancel,
                   platform::BoxAnswer::Cancel) == platform::BoxAnswer::Yes;
}

namespace {
// True also for an empty string, since find_first_not_of then returns npos. Only spaces and tabs
// count as blank.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }
}  // namespace

std::string RecordsPageAddress(const std::string& currentConfig, const std::string& defaultConfig) {
    // The current configuration is asked first, so its address wins over the default one; an empty
    // file name is skipped.
    for (const std::string& file : {currentConfig, defaultConfig}) {
        if (file.empty()) continue;
        // The default passed is "", so a missing key reads as blank and the next file is asked.
        const std::string address = platform::GetPrivateProfileString("MAIN", kRecordsPageKey, "", file);
        if (!Blank(address)) return address;
    }
    // Reached when neither file holds a non-blank address.
    return kDefaultRecordsPage;
}


// `stat` holds two values for each level from 0 to kMaxLevel.
void AppResultWindows::ShowLevelStats(const std::array<int32_t, 2 * (kMaxLevel + 1)>& stat, int levelReached) {
    Language& lang = app_.Lang();
    LevelStatsWindow w(MakeLevelStats(stat, levelReached),
                       std::string(kAppTitle) + " : " + lang.ini_GetParam("fLev", "Cap"));
    // The sound settings are copied into the window before Load.
    w.startMusic = startMusic;
    w.barStepSound = barStepSound;
    w.Load();
    LevelStatsView view;
    view.caption = w.Caption();
    view.levelCap = lang.ini_GetParam("fLev", "lblLevel");
    view.vsCap = lang.ini_GetParam("fLev", "lblVS");
    view.diffCap = lang.ini_GetParam("fLev", "lblDiff");
    view.okCap = BoxText(kCaptionOk);
    // The view is captured by reference and its stats pointer is taken again on each draw, so
    // every frame shows the window's current stats.
    app_.RunWindow(w, [&] {
        view.stats = &w.Stats();
        return DrawLevelStats(view, app_.UiScale());
    });
}

RecordEntry AppResultWindows::ShowRecordEntry(const std::string& offered, bool demoPlayed) {
    Language& lang = app_.Lang();
    RecordEntryWindow w;
    w.caption = kAppTitle;
    w.dialog.cap1 = lang.ini_GetParam("fEName", "Cap1");
    w.dialog.cap2 = lang.ini_GetParam("fEName", "Cap2");
    w.dialog.chkSend = lang.ini_GetParam("fEName", "chkSend");
    w.dialog.lblGotoRecords = lang.ini_GetParam("fEName", "lblGotoRecords");
    w.dialog.okCap = BoxText(kCaptionOk);
    w.dialog.cancelCap = BoxText(kCaptionCancel);
    // A language file of an older version lacks the text: the English one stands in.
    w.dialog.lblNameLimit =
        lang.TextOr("fEName", "lblNameLimit", "(up to " + std::to_string(kRecordNameChars) + " letters)");
    // A name never stored reads as "...": the field starts empty instead.
    w.dialog.name = w.LimitedName(offered == "..." ? std::string() : offered);
    w.dialog.demoPlayed = demoPlayed;
    // A played demo puts kComputerName in the field after the limiting step, so that name does not
    // go through LimitedName.
    if (demoPlayed) w.dialog.name = kComputerName;
    // Captures `lang` by reference; this holds only while the window runs inside this call.
    w.acceptEmptyName = [&] { return AcceptEmptyName(lang.ini_GetParam("fEName", "Empt")); };
    w.openRecordsPage = [this] {
        // The address is looked up at click time, not when the window opens.
        OpenWithDesktopOrSay(app_.RecordsPage());
    };
    app_.RunWindow(w, [&] {
        // The choice is turned into the name of the control that was used. None gives an empty
        // list, so nothing is reported for that frame.
        switch (DrawRecordEntry(w.dialog, w.caption, app_.UiScale(), DialogKey::None)) {
            case RecordEntryChoice::Ok: return std::vector<std::string>{"cmdOK"};
            case RecordEntryChoice::Cancel: return std::vector<std::string>{"cmdCancel"};
            case RecordEntryChoice::GotoRecords: return std::vector<std::string>{"lblGotoRecords"};
            case RecordEntryChoice::None: break;
        }
        return std::vector<std::string>{};
    });
    // Read after RunWindow returns, so it holds what the player chose when the window closed.
    return w.Result();
}

void AppResultWindows::ShowFullStat(const std::vector<StatRec>& rows, int marked) {
    Language& lang = app_.Lang();
    std::array<std::string, kFullStatColumns> tags;
    // Column captions come from the keys lblStatVal0 up to lblStatVal(kFullStatColumns - 1).
    for (int k = 0; k < kFullStatColumns; ++k)
        tags[static_cast<size_t>(k)] = lang.ini_GetParam("fFullStat", "lblStatVal" + std::to_string(k));
    FullStatWindow w(FullStatTable(rows, marked), tags, lang.ini_GetParam("fFullStat", "lblToolTip"));
    w.lblCaption = std::string(kAppTitle) + " : " + lang.ini_GetParam("fFullStat", "MCap");
    Game& g = app_.ResultsGame();
    // The game's type, variant and speed in the player's words.
    const ModeCaptions mode = g_GetModeCaptions(lang, g.cfg.g_Speed, g.cfg.gt_CurGameType, false);
    // Trial games use the settings window's ct_optType3 text; other games use lblSimple, with
    // "Simple" where the language file lacks it.
    const std::string variant =
        g.cfg.g_Trial ? lang.ini_GetParam("fSettings", "ct_optType3") : lang.TextOr("fFullStat", "lblSimple", "Simple");
    // For example: "<type label>: <type> (Simple)    <speed label>: <speed>", with four spaces
    // before the speed part.
    w.gameLine = lang.ini_GetParam("fSettings", "ct_fraType") + ": " + mode.type + " (" + variant + ")    " +
                 lang.ini_GetParam("fSettings", "ct_fraSpeed") + ": " + mode.speed;
    FullStatView view;
    view.caption = w.lblCaption;
    view.gameLine = w.gameLine;
    view.okCap = BoxText(kCaptionOk);
    view.rowFont = app_.UiListFont();
    app_.RunWindow(w, [&] {
        view.table = &w.Table();
        view.lblToolTip = w.ToolTip();
        FullStatInput in = DrawFullStat(view, app_.UiScale());
        // A hovered cell is passed on only when there is one. A negative scrollTo means no scroll
        // was asked for. The clicked controls are what RunWindow receives.
        if (!in.hovered.empty()) w.PointAt(in.hovered);
        if (in.scrollTo >= 0) w.Scroll("vscrlUpDown", in.scrollTo);
        return in.clicked;
    });
}

}  // namespace zembrol
