// RecordBook: reading, inserting and replacing the record files.
#include "stats/record_book.h"

#include <ctime>

#include "game/saturate.h"
#include "platform/core/files.h"

namespace zembrol {

namespace {
// Takes the difference in 64 bits before clamping to the int32 range, so a gain that cannot fit
// (now = INT32_MAX, before = -1 gives 2^31) stays at the range's edge instead of wrapping to a
// negative value.
int32_t ClampGain(int32_t now, int32_t before) { return ClampToInt32(int64_t{now} - before); }
}  // namespace

RecordBook::RecordBook(std::string setFolder, LogFn log, ErrorFn error, UnreadableFn unreadable)
    : folder_(std::move(setFolder)), log_(std::move(log)), error_(std::move(error)), onUnreadable_(std::move(unreadable)) {
    // Every row starts as kNoRecordScore, so UpdatePlace measures against an empty table until
    // g_LoadRecords fills the scores.
    g_RecordScores.fill(kNoRecordScore);
}

RecordTable RecordBook::ReadTable(const std::string& fileName) {
    // The stamp is taken before the read, so a file replaced while it is being read gets a
    // different stamp next time and is read again.
    const platform::FileStamp stamp = platform::StampOf(PathOf(fileName));
    // A cached table is reused only while the file's stamp is unchanged. A missing file is cached
    // too, with the stamp it had when it was found missing.
    if (const auto known = tables_.find(fileName); known != tables_.end() && known->second.stamp == stamp)
        return known->second.table;
    const platform::FileRead read = platform::ReadFileChecked(PathOf(fileName));
    // A file that cannot be read is marked here, so WriteFile later refuses to replace it, even
    // though the game plays on with an empty table.
    if (read.status == platform::ReadStatus::Unreadable) NoteUnreadable(fileName, read.error);
    RecordTable table;
    if (read.Ok()) {
        std::string damage;
        table = ParseRecordTable(read.bytes, &damage);
        // An empty damage text clears any earlier mark, so a file that now parses cleanly is no
        // longer copied aside before it is written.
        NoteDamage(fileName, damage);
    }
    tables_[fileName] = KnownTable{table, stamp};
    return table;
}

void RecordBook::Prefetch(const RecordKey& key) {
    RecordKey k = key;
    // The key's type is walked from 1 to kGameTypes and only speed and trial stay fixed, so one
    // call warms the record table and levels 0 to kMaxLevel of every game type.
    for (k.type = 1; k.type <= kGameTypes; ++k.type) {
        ReadTable(RecordTableName(k));
        for (int level = 0; level <= kMaxLevel; ++level) ReadTable(LevelTableName(k, level));
    }
}

bool RecordBook::WriteTable(const std::string& fileName, const RecordTable& table, const char* procedure) {
    const std::string content = FormatRecordTable(table);
    if (!WriteFile(fileName, content, procedure)) return false;
    // Caches the table parsed back from the written text rather than the table passed in, so the
    // cache equals what a later read would give. The new stamp keeps the book's own write from
    // being read again.
    tables_[fileName] = KnownTable{ParseRecordTable(content), platform::StampOf(PathOf(fileName))};
    return true;
}

bool RecordBook::NoteUnreadable(const std::string& fileName, const std::string& why, bool announce) {
    // emplace fails for a name already recorded, so a repeated call logs nothing, does not call
    // the callback, and returns false.
    if (!unreadable_.emplace(fileName, why).second) return false;
    if (log_)
        log_("RecordBook - " + fileName + " exists but cannot be read (" + why +
                 "); it is left as it is and nothing is saved over it during this run",
             false);
    if (announce && onUnreadable_) onUnreadable_(fileName, why);
    return true;
}

void RecordBook::NoteDamage(const std::string& fileName, const std::string& damage) {
    if (damage.empty()) {
        damaged_.erase(fileName);
        return;
    }
    // Only the first damage report for a file is logged; later reads update the stored text
    // silently.
    if (damaged_.count(fileName) == 0 && log_)
        log_("RecordBook - " + fileName + " could not be read in full: " + damage, false);
    damaged_[fileName] = damage;
}

bool RecordBook::KeepDamagedCopy(const std::string& fileName, const char* procedure) {
    // Files with no damage mark need no copy, and the write goes ahead.
    if (damaged_.count(fileName) == 0) return true;
    const std::string path = PathOf(fileName);
    // If the damaged file has gone, there is nothing to keep, and the mark is dropped.
    if (!platform::FileExists(path)) {
        damaged_.erase(fileName);
        return true;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string copy = path + ".bad-" + stamp;
    // A copy name already taken within the same second gets "-2", "-3" and so on, so an earlier
    // copy is never overwritten.
    for (int n = 2; platform::FileExists(copy); ++n) copy = path + ".bad-" + stamp + "-" + std::to_string(n);
    std::string error;
    // If the copy fails, the write is refused and the mark stays, so the next write tries the copy
    // again before replacing the file.
    if (!platform::CopyFileAtomic(path, copy, &error)) {
        lastWriteError_ = "cannot keep a copy of the damaged " + fileName + ": " + error;
        if (log_) log_(std::string(procedure) + " - " + lastWriteError_ + "; the file is left as it was", false);
        return false;
    }
    if (log_)
        log_(std::string(procedure) + " - " + fileName + " could not be read in full (" + damaged_[fileName] +
                 "); the old file is kept as " + copy.substr(copy.find_last_of('/') + 1),
             false);
    // Clearing the mark means later writes in this run replace the file without making further
    // copies.
    damaged_.erase(fileName);
    return true;
}

bool RecordBook::WriteFile(const std::string& fileName, const std::string& content, const char* procedure) {
    std::string error;
    // The checks run in a fixed order. A file marked unreadable is refused first, then a damaged
    // file must be copied aside, and only then is the atomic write tried. Every refusal or failure
    // counts in failedWrites_.
    if (const auto it = unreadable_.find(fileName); it != unreadable_.end()) {
        ++failedWrites_;
        lastWriteError_ = fileName + ": exists but cannot be read (" + it->second + "), so it is not replaced";
        if (log_) log_(std::string(procedure) + " - " + lastWriteError_, false);
        return false;
    }
    if (!KeepDamagedCopy(fileName, procedure)) {
        ++failedWrites_;
        return false;
    }
    if (platform::WriteFileAtomic(PathOf(fileName), content, &error)) return true;
    ++failedWrites_;
    lastWriteError_ = fileName + ": " + error;
    if (log_) log_(std::string(procedure) + " - " + fileName + ": " + error, false);
    return false;
}

void RecordBook::g_LoadRecords(const RecordKey& key) {
    // recordsFile_ is set before the read, so g_SaveRecords later accepts only this same file
    // name.
    recordsFile_ = RecordTableName(key);
    g_Records = ReadTable(recordsFile_);
    g_RecordScores = RecordScores(g_Records);
}

bool RecordBook::g_SaveRecords(const RecordKey& key) {
    const std::string fileName = RecordTableName(key);
    // For example, after g_LoadLevelTable with intoLists, or a change of speed or type, the names
    // differ and the save is refused.
    if (fileName != recordsFile_) {
        // Another table's entries written here would wipe this table's records.
        ++failedWrites_;
        lastWriteError_ = fileName + ": the table in memory was read from " +
                          (recordsFile_.empty() ? std::string("no file") : recordsFile_) + ", so it is not written there";
        if (log_) log_("g_SaveRecords() - " + lastWriteError_, false);
        return false;
    }
    return WriteTable(fileName, g_Records, "g_SaveRecords()");
}

int RecordBook::g_GetRecordPlace(int32_t score, const std::string& name, bool query, bool loopRunning) {
    // -1 here matches InsertPlace's "does not enter", so callers treat a stopped loop as no
    // record.
    if (!loopRunning) return -1;
    return InsertPlace(g_Records, score, name, query);
}

int RecordBook::UpdatePlace(int32_t score) {
    // The remembered place is what Place() returns later for the game record.
    place_ = LivePlace(g_RecordScores, score);
    return place_;
}

void RecordBook::g_LoadLevelTable(const RecordKey& key, int level, bool intoLists) {
    const std::string fileName = LevelTableName(key, level);
    RecordTable t = ReadTable(fileName);
    if (intoLists) {
        // Repointing recordsFile_ lets WriteTable in g_UpdateLevelRecords target this level file.
        // It also means g_SaveRecords refuses until g_LoadRecords runs again.
        recordsFile_ = fileName;
        g_Records = std::move(t);
        return;
    }
    g_LevelTable.clear();
    // Each name is cut or padded to a fixed width for the level list.
    for (int k = 0; k < t.Count(); ++k) g_LevelTable.push_back(LevelRow{FixedName(t.names[k]), t.scores[k]});
}

bool RecordBook::g_AddRecordToFullStat(const RecordKey& key, const StatRec& rec) {
    const std::string name = FullStatName(key);
    const std::string path = PathOf(name);
    // Nothing of an earlier game's table may show when this one cannot be read.
    g_FullStat.clear();
    fullStatAdded = 0;
    // The full statistics are binary, so they are read directly each time instead of through the
    // text table cache.
    const platform::FileRead read = platform::ReadFileChecked(path);
    if (read.status == platform::ReadStatus::Unreadable) {
        // The full statistics have their own report; it stands for the notice.
        const bool first = NoteUnreadable(name, read.error, false);
        ++failedWrites_;
        lastWriteError_ = name + ": exists but cannot be read (" + read.error + ")";
        // The error report is shown only for the first failure on a file, because NoteUnreadable
        // returns false once the name is known.
        if (first && error_) error_("g_AddRecordToFullStat()", "Не удалось прочитать файл с полной статистикой");
        return false;
    }
    // Example of a partial record: a file of 2·kStatRecBytes+5 bytes reports 5 stray bytes, and
    // ParseFullStat keeps the two whole records.
    const std::optional<std::string> bytes = read.Ok() ? std::optional<std::string>(read.bytes) : std::nullopt;
    // A partial record at the end is not read; the file keeps a copy before it is replaced.
    NoteDamage(name, bytes && bytes->size() % kStatRecBytes != 0
                         ? "a partial record of " + std::to_string(bytes->size() % kStatRecBytes) + " bytes at the end"
                         : std::string());
    g_FullStat = ParseFullStat(bytes ? *bytes : std::string());
    // An empty or missing file is seeded with a default row, so the new game is ranked against it.
    if (g_FullStat.empty()) g_FullStat.push_back(DefaultStatRec());
    fullStatAdded = InsertIntoFullStat(g_FullStat, rec);
    // The file is rewritten even when InsertIntoFullStat left fullStatAdded at 0.
    return WriteFile(name, FormatFullStat(g_FullStat), "g_SaveFileWFS()");
}

void RecordBook::g_UpdateLevelRecords(const LevelResults& r, const std::string& name, bool loopRunning) {
    // Each entry loads the level table into g_Records and writes it only when the score took a
    // place. Afterwards g_Records and recordsFile_ hold the last level table entered.
    auto enter = [&](const RecordKey& key, int level, int32_t score) {
        g_LoadLevelTable(key, level, true);
        if (g_GetRecordPlace(score, name, false, loopRunning) != -1)
            WriteTable(recordsFile_, g_Records, "g_UpdateLevelRecords()");
    };
    if (!r.key.trial) {
        // Outside trial, only the played type is entered, for levels up to the level reached,
        // skipping unset scores.
        if (r.key.type < 1 || r.key.type > kGameTypes) return;
        for (int level = 0; level <= r.level && level <= kMaxLevel; ++level) {
            const int32_t score = r.levelScores[r.key.type - 1][level];
            if (score != kLevelScoreUnset) enter(r.key, level, score);
        }
        return;
    }
    for (int type = 1; type <= kGameTypes; ++type) {
        RecordKey key = r.key;
        key.type = type;
        for (int level = 0; level <= kMaxLevel; ++level) {
            const int32_t score = r.levelScores[type - 1][level];
            // In trial, each type's levels are entered in order until the first unset score.
            if (score == kLevelScoreUnset) break;
            enter(key, level, score);
        }
    }
}

void RecordBook::ResetLevelStat() {
    g_LevelStat.fill(0);
    lastLevelScore_ = 0;
    lastLevelBest_ = 0;
}

void RecordBook::BookLevelStat(int level, bool atGameOver, int32_t score) {
    if (level < 0 || level > kMaxLevel) return;
    // The upper half holds the player's gain since the previous booking. For example, a score of
    // 1500 after 1000 books 500.
    g_LevelStat[static_cast<size_t>(kMaxLevel + 1 + level)] = ClampGain(score, lastLevelScore_);
    // At game over, only the player's gain is booked, and the remembered values stay as they were.
    if (atGameOver) return;
    // The best score is the first row of the level table loaded at that moment, or 0 when the
    // table is empty.
    const int32_t best = g_LevelTable.empty() ? 0 : g_LevelTable.front().score;
    g_LevelStat[static_cast<size_t>(level)] = ClampGain(best, lastLevelBest_);
    lastLevelScore_ = score;
    lastLevelBest_ = best;
}

}  // namespace zembrol
