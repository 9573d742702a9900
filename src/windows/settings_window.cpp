// frmSettings: what each control writes, the sound tab's slots and files, and the
// closing rules that decide whether a new game starts.
//
//   [Sections] opening and closing - clicks - lists and sliders - files - controls
#include "windows/settings_window.h"

#include <algorithm>
#include <cstring>

#include "game/game_settings.h"
#include "game/game_state.h"
#include "platform/core/files.h"
#include "platform/core/text_encoding.h"
#include "sound/sound_events.h"
#include "windows/setting_controls.h"
#include "windows/short_text.h"

namespace zembrol {

namespace {

// The file name of a path, for a label.
std::string FileName(const std::string& path) {
    // Only '/' separates folders here. A path with no slash is returned whole, and a trailing
    // slash gives an empty name.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives the decimal texts from..to inclusive: 0..15 gives the 16 items "0" to "15", and from > to
// gives none.
std::vector<std::string> NumberItems(int from, int to) {
    std::vector<std::string> items;
    for (int k = from; k <= to; ++k) items.push_back(std::to_string(k));
    return items;
}

constexpr int kFallSpeeds = 16;   // cmbFallSpeed: 0..15

}  // namespace

// Settings, game state and sound are held by reference and must outlive the window. The key editor
// keys_ is built over the same settings.
SettingsWindow::SettingsWindow(Settings& settings, GameState& state, SoundEvents& sound,
                               std::array<std::string, kSoundEvents> eventNames)
    : s_(settings), state_(state), sound_(sound), eventNames_(std::move(eventNames)), keys_(settings) {}

// ---- opening and closing ----

void SettingsWindow::Load() {
    GameSettings& g = s_.game;
    // The list's first item is selected at opening: the fall speed starts at 0.
    fallSpeed_ = 0;
    // The game state's fall speed is reset together with the window's copy, so the two match from
    // opening.
    state_.g_FallSpeed = 0;
    // The flag, the type, the shown type and the speed recorded here are the baseline that Close
    // compares against.
    gameChanged_ = false;
    typeAtOpen_ = g.gt_CurGameType;
    // A series under way plays one of its three types; the window shows the series.
    shownType_ = g.g_Trial ? 4 : std::clamp(g.gt_CurGameType, 1, 4);
    // A non-series type is clamped into 1..4, so a stored 0 shows as option 1, and a series always
    // shows as 4.
    shownTypeAtOpen_ = shownType_;
    speedAtOpen_ = g.g_Speed;
    atOpen_.clear();
    // Records every Settings row that restarts the game, with its value at opening. Apply compares
    // later values against these.
    for (const SettingRow& row : SettingRows())
        if (row.panel == Panel::Settings && (row.restarts & restart::kGame)) atOpen_.emplace_back(&row, RowNumber(row, s_));
    lblFile_ = g_ShortText(s_.PathToBkgMusic, 35);
    // iNumSkin holds either a built-in skin number or a picture path. Only a text longer than two
    // characters is taken as a path, so "3" leaves the label empty.
    lblSkin_ = platform::Utf8Length(s_.iNumSkin) > 2 ? g_ShortText(FileName(s_.iNumSkin), 35) : std::string();
    slotMessage_ = {};
    // The key editor reloads its bindings at each opening.
    keys_.Load();
    closed_ = false;
}

void SettingsWindow::Close() {
    if (closed_) return;
    GameSettings& g = s_.game;
    // If the shown type and the speed are both unchanged, the type is put back to the shown type
    // at opening. Any difference marks the game changed, on top of any flag already set by Apply
    // or cmdSeq.
    if (shownType_ == shownTypeAtOpen_ && g.g_Speed == speedAtOpen_) g.gt_CurGameType = shownTypeAtOpen_;
    else gameChanged_ = true;
    closed_ = true;
    if (gameChanged_) {
        // Type 4 is a series, which restarts at game 0. The new game starts only when newGame is
        // set.
        g.g_Trial = g.gt_CurGameType == 4;
        if (g.g_Trial) state_.g_TrialGameNo = 0;
        if (newGame) newGame();
    } else {
        // Nothing of the rules changed: a series keeps playing the type of its current game.
        g.gt_CurGameType = typeAtOpen_;
    }
}

bool SettingsWindow::Key(const std::string& key) {
    // An action waiting for its new key takes any key, Esc too.
    if (keys_.Key(key)) return true;
    // Reached only when no action is waiting for a key. Only Esc is taken.
    if (key != "Esc") return false;
    Close();
    return true;
}

// ---- clicks ----

bool SettingsWindow::Click(const std::string& control) {
    std::string name;
    int index = -1;
    if (!SplitControl(control, &name, &index)) return false;
    // Key-binding controls are tried first. Any other click ends a pending wait, so the next
    // keystroke is not taken as a binding.
    if (keys_.Click(name, index)) return true;
    keys_.StopWaiting();
    // Setting rows come next; only a row that actually changed its value goes through Apply.
    if (const RowCommand done = ClickRow(Panel::Settings, s_, control); done.Handled()) {
        if (done.outcome == RowCommand::Applied) Apply(*done.row);
        return true;
    }
    if (index >= 0) return ClickIndexed(name, index);
    if (name == ctl::cmdOK || name == ctl::close) {
        Close();
    } else if (name == ctl::cmdSeq) {
        // cmdSeq acts only for type 3 and is consumed otherwise. The game counts as changed only
        // when openSeq reports true.
        if (shownType_ != 3) return true;   // disabled: nothing happens
        if (openSeq && openSeq()) gameChanged_ = true;
    } else if (name == ctl::cmdLoadSkin) {
        ChooseSkinPicture();
    } else if (name == ctl::cmdSetGraph) {
        if (openGraph) openGraph();
    } else if (name == ctl::cmdOpen) {
        ChooseMusic();
    } else if (name == ctl::chkEnFirstVar || name == ctl::chkEnSecondVar) {
        // Variant 0 is the first sound and 1 the second. For an event with one slot, the second
        // variant's click is consumed and ignored.
        const int variant = name == ctl::chkEnFirstVar ? 0 : 1;
        if (variant >= EventSlotCount()) return true;
        SoundSlotSettings& slot = SlotSettings(EventSoundSlot(variant));
        // The stored flag is toggled and the same value is passed to the live slot, so playback
        // follows at once.
        slot.Enbl = !slot.Enbl;
        sound_.Slot(EventSoundSlot(variant)).aEnbl(slot.Enbl);
    } else if (name == ctl::cmdOpenFirst || name == ctl::cmdOpenSecond) {
        const int variant = name == ctl::cmdOpenFirst ? 0 : 1;
        if (variant < EventSlotCount()) ChooseSlotFile(variant);
    } else if (name == ctl::lblINet) {
        if (openWeb) openWeb();
    } else {
        return false;
    }
    return true;
}

void SettingsWindow::Apply(const SettingRow& row) {
    GameSettings& g = s_.game;
    // The tick interval is recomputed from the speed, with the current interval passed in as well.
    if (row.restarts & restart::kTick) g.g_TickMs = TickMsForSpeed(g.g_Speed, g.g_TickMs);
    if (row.restarts & restart::kGame) {
        // A value other than at opening sets the game-changed flag, which stays set.
        for (const auto& [opened, value] : atOpen_)
            if (opened == &row && RowNumber(row, s_) != value) gameChanged_ = true;
    }
    // The music and its volume and frequency are pushed to the player as soon as their rows
    // change.
    if (row.restarts & restart::kMusic) sound_.MusicSwitched();
    if (row.restarts & restart::kMusicVolume) sound_.Music().bkg_SetVolume(s_.DirectSound_Vol, false);
    if (row.restarts & restart::kMusicFreq) sound_.Music().bkg_SetFreq(s_.freq);
    // The pan is centred only when the pan row's value becomes 0.
    if ((row.restarts & restart::kPan) && RowNumber(row, s_) == 0) sound_.CentrePan();
}

bool SettingsWindow::ClickIndexed(const std::string& name, int i) {
    // The tab index is only bounded above by kSettingsTabs.
    if (name == ctl::tbs1 && i < kSettingsTabs) {
        tab_ = i;
    } else if (name == ctl::optType && i < 4) {
        // optType(0..3) maps to game types 1..4. The choice is written at once, and Close decides
        // whether it stands.
        shownType_ = i + 1;
        s_.game.gt_CurGameType = i + 1;
    } else if (name == ctl::cmdSkin && i >= kFirstWindowSkin && i < kFirstWindowSkin + 3) {
        s_.iNumSkin = std::to_string(i - kFirstWindowSkin + 1);
        s_.iControlsColor = kSkinControlsColor[static_cast<size_t>(i - kFirstWindowSkin)];
        lblSkin_.clear();
        if (skinChanged) skinChanged();
    } else {
        return false;
    }
    return true;
}

// ---- lists and sliders ----

bool SettingsWindow::Choose(const std::string& control, const std::string& item) {
    // Any choice also ends a pending key wait.
    keys_.StopWaiting();
    // Settings rows get no list texts from this window.
    if (const RowCommand done = ChooseRow(Panel::Settings, s_, control, item, {}); done.outcome != RowCommand::NotMine) {
        if (done.outcome == RowCommand::Applied) Apply(*done.row);
        return done.outcome != RowCommand::Refused;
    }
    if (control == ctl::cmbFallSpeed) {
        // The items are "0".."15" and the chosen item's position is the speed, so "7" gives 7. Any
        // other text is refused.
        const int k = ItemIndex(NumberItems(0, kFallSpeeds - 1), item);
        if (k < 0) return false;
        fallSpeed_ = k;
        state_.g_FallSpeed = static_cast<int16_t>(k);
    } else if (control == ctl::cmbListEvents) {
        // The chosen event decides which sound slots the variant controls edit. Messages left from
        // the previous event are cleared.
        const int k = ItemIndex(eventNames_, item);
        if (k < 0) return false;
        event_ = k;
        slotMessage_ = {};
    } else {
        return false;
    }
    return true;
}

bool SettingsWindow::Slide(const std::string& control, int value) {
    // As with clicks, key-binding sliders come first and anything else ends a pending wait.
    if (keys_.Slide(control, value)) return true;
    keys_.StopWaiting();
    if (const RowCommand done = SlideRow(Panel::Settings, s_, control, value); done.Handled()) {
        if (done.outcome == RowCommand::Applied) Apply(*done.row);
        return true;
    }
    if (control == ctl::sldVolBut1 || control == ctl::sldVolBut2) {
        const int variant = control == ctl::sldVolBut1 ? 0 : 1;
        if (variant >= EventSlotCount()) return true;
        SoundSlotSettings& slot = SlotSettings(EventSoundSlot(variant));
        // Volume is clamped to kVolumeMin..kVolumeMax and stored as int16, then passed to the live
        // slot.
        slot.Vol = static_cast<int16_t>(std::clamp(value, kVolumeMin, kVolumeMax));
        sound_.Slot(EventSoundSlot(variant)).aVol(slot.Vol);
    } else if (control == ctl::sldFreqBut1 || control == ctl::sldFreqBut2) {
        const int variant = control == ctl::sldFreqBut1 ? 0 : 1;
        if (variant >= EventSlotCount()) return true;
        SoundSlotSettings& slot = SlotSettings(EventSoundSlot(variant));
        // Frequency is clamped to kFreqMin..kFreqMax, stored, then passed to the live slot.
        slot.Freq = std::clamp(value, kFreqMin, kFreqMax);
        sound_.Slot(EventSoundSlot(variant)).aFreq(slot.Freq);
    } else {
        return false;
    }
    return true;
}

int SettingsWindow::EventSlotCount() const {
    // Landing and drop have two variants.
    return (event_ == 3 || event_ == 4) ? 2 : 1;
}

SoundSlot SettingsWindow::EventSoundSlot(int variant) const {
    // Rows follow the event list's order. A one-slot event repeats its slot in the second column,
    // so variant 0 or 1 never runs past a row.
    static constexpr std::array<std::array<SoundSlot, 2>, kSoundEvents> kSlots = {{
        {SoundSlot::mInv1, SoundSlot::mInv1},
        {SoundSlot::mZemb1, SoundSlot::mZemb1},
        {SoundSlot::mDel1, SoundSlot::mDel1},
        {SoundSlot::mDown1, SoundSlot::mDown2},
        {SoundSlot::mDrop1, SoundSlot::mDrop2},
        {SoundSlot::mRot1, SoundSlot::mRot1},
        {SoundSlot::mLft1, SoundSlot::mLft1},
        {SoundSlot::mRht1, SoundSlot::mRht1},
    }};
    // event_ must lie in 0..kSoundEvents-1 and variant in 0..1.
    return kSlots[static_cast<size_t>(event_)][static_cast<size_t>(variant)];
}

SoundSlotSettings& SettingsWindow::SlotSettings(SoundSlot slot) {
    // A slot is found by matching its name against kSlotPrefixes, and the position found indexes
    // s_.slots.
    for (size_t k = 0; k < kSlotPrefixes.size(); ++k)
        if (std::strcmp(kSlotPrefixes[k], SoundSlotName(slot)) == 0) return s_.slots[k];
    return s_.slots[0];   // the two name lists hold the same ten names
}

const SoundSlotSettings& SettingsWindow::EventSlot(int variant) const {
    // The variant is clamped to the last usable one, so variant 1 of a one-slot event reads the
    // same slot as variant 0.
    return const_cast<SettingsWindow*>(this)->SlotSettings(EventSoundSlot(std::min(variant, EventSlotCount() - 1)));
}

std::string SettingsWindow::SlotLabel(int variant) const {
    if (variant >= EventSlotCount()) return {};
    // A failure message stands in for the file name until the event changes or a later choice
    // succeeds. Paths are cut to 25 characters.
    if (!slotMessage_[static_cast<size_t>(variant)].empty()) return slotMessage_[static_cast<size_t>(variant)];
    return g_ShortText(EventSlot(variant).Path, 25);
}

// ---- files ----

std::string SettingsWindow::StartFolder(const std::string& file, const std::string& fallback) const {
    // A folder that has gone is the file choice's to report.
    if (file.find('/') == std::string::npos) return fallback;
    // A stored path with no slash starts at the fallback. Otherwise the choice starts at the
    // file's folder, and an empty parent becomes "/".
    const std::string folder = platform::ParentFolder(file);
    return folder.empty() ? std::string("/") : folder;
}

bool SettingsWindow::SoundFileLoads(bool loadedOnDevice, const std::string& path) const {
    // Without a sound device nothing can be tried: a file that is there is taken.
    return sound_.HasDevice() ? loadedOnDevice : platform::FileExists(path);
}

void SettingsWindow::ChooseMusic() {
    std::string path;
    // With a device but no usable music, the choice starts in appFolder; otherwise it starts
    // beside the current music file.
    const std::string folder = sound_.Music().Unavailable() && sound_.HasDevice()
                                   ? appFolder
                                   : StartFolder(s_.PathToBkgMusic, appFolder);
    if (!chooseFile || !chooseFile("*.wav", folder, &path)) return;
    BkgMusic& music = sound_.Music();
    // Whether music played and the stored frequency are kept, so a failed choice can put both
    // back.
    const bool hadMusic = !music.Unavailable();
    const int32_t freq = s_.freq;
    // The new file is played first to test it, before anything is stored.
    music.bkg_Play(path);
    if (!SoundFileLoads(!music.Unavailable(), path)) {
        // The chosen file does not play: the music that played goes on.
        lblFile_ = kFileNotFound;
        if (log) log("frmSettings: music file " + path + " did not load");
        // The old music is restarted only when a device exists and something played before. Its
        // volume is restored, and it is stopped again if looping is off.
        if (sound_.HasDevice() && hadMusic) {
            music.bkg_Play(s_.PathToBkgMusic);
            music.bkg_SetVolume(s_.DirectSound_Vol, false);
            if (!s_.EnableLoop) music.bkg_Stop();
        }
        // The stored frequency is put back as it was before the try.
        s_.freq = freq;
        return;
    }
    lblFile_ = g_ShortText(FileName(path), 35);
    s_.PathToBkgMusic = path;
    s_.EnableLoop = true;   // chkEnable cleared
    music.bkg_SetVolume(s_.DirectSound_Vol, false);
    // With a device the stored frequency takes the new file's own; without one it is left
    // unchanged.
    if (sound_.HasDevice()) s_.freq = music.bkg_GetFreq();
}

void SettingsWindow::ChooseSlotFile(int variant) {
    const SoundSlot which = EventSoundSlot(variant);
    SoundSlotSettings& slot = SlotSettings(which);
    std::string path;
    if (!chooseFile || !chooseFile("*.wav", StartFolder(slot.Path, appFolder), &path)) return;
    clsDMCtrl& ctrl = sound_.Slot(which);
    ctrl.aPath(path);   // loads it and plays it once
    // The test is the same as for music: the slot must be loaded on a device, or without a device
    // the file must exist.
    if (!SoundFileLoads(!ctrl.NotLoaded(), path)) {
        // The slot keeps its old sound.
        slotMessage_[static_cast<size_t>(variant)] = kFileNotFound;
        if (log) log("frmSettings: sound file " + path + " did not load");
        // The live slot gets back its stored path, flag, volume and frequency.
        ctrl.Configure(slot.Path, slot.Enbl, slot.Vol, slot.Freq);
        return;
    }
    slotMessage_[static_cast<size_t>(variant)].clear();
    // Only a file that loads is stored. With a device its own frequency replaces the slot's
    // frequency.
    slot.Path = path;
    if (sound_.HasDevice()) slot.Freq = ctrl.aFreq();
}

void SettingsWindow::ChooseSkinPicture() {
    std::string path;
    // Skin pictures start in data/skins under the application folder.
    if (!chooseFile || !chooseFile("*.jpg;*.bmp;*.png", appFolder + "/data/skins", &path)) return;
    std::string why;
    // A missing checker counts as a failure, and `why` may then stay empty in the log line.
    if (!checkPicture || !checkPicture(path, &why)) {
        // The skin in use stays.
        lblSkin_ = kFileNotFound;
        if (log) log("frmSettings: skin picture " + path + " - " + why);
        return;
    }
    // A picture skin stores its full path in iNumSkin. Load tells it apart from a built-in number
    // by its length.
    s_.iNumSkin = path;
    lblSkin_ = g_ShortText(FileName(path), 35);
    if (skinChanged) skinChanged();
}

// ---- controls ----

SettingsShown SettingsWindow::Shown() const {
    SettingsShown v;
    v.tab = tab_;
    v.type = shownType_;
    // This matches Click: only type 3 lets cmdSeq act.
    v.seqEnabled = shownType_ == 3;
    v.fallSpeed = fallSpeed_;
    v.musicLabel = lblFile_;
    v.skinLabel = lblSkin_;
    // The graphics button is enabled only when an opener is set.
    v.graphEnabled = static_cast<bool>(openGraph);
    v.event = event_;
    // Both variants are always reported. An unusable one shows as off, with volume 0, frequency 0
    // and an empty label.
    for (int k = 0; k < 2; ++k) {
        SettingsShown::Slot& shown = v.slots[static_cast<size_t>(k)];
        shown.usable = k < EventSlotCount();
        const SoundSlotSettings& slot = EventSlot(k);
        shown.on = shown.usable && slot.Enbl;
        shown.volume = shown.usable ? slot.Vol : 0;
        shown.freq = shown.usable ? slot.Freq : 0;
        shown.label = SlotLabel(k);
    }
    // A pending key wait and the key editor's message are shown beside the settings.
    v.keyWaiting = keys_.WaitingAction();
    v.keysMessage = keys_.Message();
    v.gameChanged = gameChanged_;
    return v;
}

std::vector<ControlValue> SettingsWindow::Controls() const {
    const SettingsShown v = Shown();
    // Enabled states are written as "True" or "False".
    auto enabled = [](bool on) { return std::string(on ? "True" : "False"); };
    std::vector<ControlValue> c{{ctl::tbs1, std::to_string(v.tab)}};
    // Four option flags, with only the shown type's flag set.
    for (int k = 0; k < 4; ++k) c.push_back({Indexed(ctl::optType, k), Flag(v.type == k + 1)});
    c.push_back({std::string(ctl::cmdSeq) + ".Enabled", enabled(v.seqEnabled)});
    c.push_back({ctl::cmbFallSpeed, std::to_string(v.fallSpeed)});
    AddRowControls(Panel::Settings, s_, {}, c);
    c.push_back({ctl::lblSkin, v.skinLabel});
    c.push_back({std::string(ctl::cmdSetGraph) + ".Enabled", enabled(v.graphEnabled)});
    c.push_back({ctl::lblFile, v.musicLabel});
    c.push_back({ctl::cmbListEvents, eventNames_[static_cast<size_t>(v.event)]});
    // Per variant the columns are check box, volume, frequency, label and frame, in the order used
    // below. The frame carries the Enabled state.
    static const char* kVariant[2][5] = {
        {ctl::chkEnFirstVar, ctl::sldVolBut1, ctl::sldFreqBut1, ctl::lblFirstVar, ctl::fraFirstVar},
        {ctl::chkEnSecondVar, ctl::sldVolBut2, ctl::sldFreqBut2, ctl::lblSecondVar, ctl::fraSecondVar}};
    for (size_t k = 0; k < 2; ++k) {
        const SettingsShown::Slot& slot = v.slots[k];
        c.push_back({std::string(kVariant[k][4]) + ".Enabled", enabled(slot.usable)});
        c.push_back({kVariant[k][0], Flag(slot.on)});
        c.push_back({kVariant[k][1], std::to_string(slot.volume)});
        c.push_back({kVariant[k][2], std::to_string(slot.freq)});
        c.push_back({kVariant[k][3], slot.label});
    }
    keys_.AddControls(c);
    // The flag is reported as it stands now. Close may still set it if the type or speed differs
    // from opening.
    c.push_back({ctl::gameChanged, enabled(v.gameChanged)});
    c.push_back({ctl::cmdOK, "OK"});
    return c;
}

}  // namespace zembrol
