#include "platform/stored_settings.h"

#include "platform/data_folder.h"
#include "platform/log.h"

#include <map>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace nw {
namespace {

constexpr const char* kFileName = "settings.db";
// Files SQLite keeps beside the database; they belong to it and move aside with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

using ValueMap = std::map<std::string, int, std::less<>>;
// Key -> new value, or none for a deletion.
using ChangeMap = std::map<std::string, std::optional<int>, std::less<>>;

// The SQLite file: one table of key/value rows, read whole on open and written by change sets.
class SettingsDatabase {
public:
    ~SettingsDatabase() { Close(); }

    bool IsOpen() const { return db_ != nullptr; }

    // Opens (creating when absent) and reads every row into `values`. On failure leaves nothing open
    // and describes the problem in `error`.
    bool Open(const std::filesystem::path& path, ValueMap& values, std::string& error) {
        Close();
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Read before anything changes the file, so an unreadable one is kept aside exactly as it was.
        bool ok =
            rc == SQLITE_OK &&
            Exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
                 " WITHOUT ROWID;") &&
            ReadAll(values) && Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") &&
            Prepare(upsert_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)") &&
            Prepare(remove_, "DELETE FROM settings WHERE key = ?1") &&
            Prepare(clear_, "DELETE FROM settings") && Prepare(begin_, "BEGIN IMMEDIATE") &&
            Prepare(commit_, "COMMIT") && Prepare(rollback_, "ROLLBACK");
        if (!ok) {
            error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            values.clear();
            Close();
        }
        return ok;
    }

    void Close() {
        for (sqlite3_stmt** s : {&upsert_, &remove_, &clear_, &begin_, &commit_, &rollback_}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        sqlite3_close(db_);
        db_ = nullptr;
    }

    // Applies the changes in one transaction, after emptying the table when `clearFirst`. All or nothing.
    bool Write(bool clearFirst, const ChangeMap& changes, std::string& error) {
        bool ok = Run(begin_) && (!clearFirst || Run(clear_));
        for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
            const auto& [key, value] = *it;
            sqlite3_stmt* s = value ? upsert_ : remove_;
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value)
                sqlite3_bind_int(s, 2, *value);
            ok = Run(s);
            sqlite3_clear_bindings(s);
        }
        ok = ok && Run(commit_);
        if (!ok) {
            error = sqlite3_errmsg(db_);
            if (!sqlite3_get_autocommit(db_))
                Run(rollback_);
        }
        return ok;
    }

private:
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool Prepare(sqlite3_stmt*& stmt, const char* sql) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
    }

    static bool Run(sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    }

    bool ReadAll(ValueMap& values) {
        sqlite3_stmt* select = nullptr;
        if (!Prepare(select, "SELECT key, value FROM settings"))
            return false;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
            values[std::move(key)] = sqlite3_column_int(select, 1);
        }
        sqlite3_finalize(select);
        return rc == SQLITE_DONE;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

// The values in memory, the changes not yet flushed, and the database they go to.
class Store {
public:
    ~Store() { Close(); }

    bool IsOpen() const { return open_; }

    void Open(const std::filesystem::path& folder) {
        Close();
        open_ = true;
        path_ = folder / kFileName;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string error;
        if (database_.Open(path_, values_, error))
            return;
        if (!std::filesystem::exists(path_, ec)) {
            Debug::LogError("Stored settings: cannot create " + path_.string() + " (" + error +
                            "); settings will not be saved");
            return;
        }
        if (!MoveAside()) {
            Debug::LogError("Stored settings: cannot read " + path_.string() + " (" + error +
                            ") nor move it aside; settings will not be saved");
            return;
        }
        Debug::LogError("Stored settings: cannot read " + path_.string() + " (" + error + "); kept it as " +
                        WithSuffix(path_, ".corrupt").string() + " and starting with defaults");
        if (!database_.Open(path_, values_, error))
            Debug::LogError("Stored settings: cannot create " + path_.string() + " (" + error +
                            "); settings will not be saved");
    }

    void Close() {
        if (!open_)
            return;
        Flush();
        database_.Close();
        values_.clear();
        pending_.clear();
        clearAll_ = false;
        writeFailing_ = false;
        open_ = false;
    }

    const ValueMap& Values() const { return values_; }

    void Set(std::string_view key, int value) {
        auto it = values_.find(key);
        if (it != values_.end() && it->second == value)
            return; // many callers set the same value every frame; that must cost no write
        if (it == values_.end())
            it = values_.emplace(std::string(key), value).first;
        else
            it->second = value;
        Note(it->first, value);
    }

    void Delete(std::string_view key) {
        auto it = values_.find(key);
        if (it == values_.end())
            return;
        Note(it->first, std::nullopt);
        values_.erase(it);
    }

    void DeleteAll() {
        if (values_.empty())
            return; // memory mirrors the database plus pending changes, so it is empty too
        values_.clear();
        pending_.clear();
        clearAll_ = true;
    }

    void Flush() {
        if (!clearAll_ && pending_.empty())
            return;
        std::string error;
        if (database_.IsOpen() && !database_.Write(clearAll_, pending_, error)) {
            // Keep the changes and try again next frame; say so once per run of failures.
            if (!writeFailing_)
                Debug::LogError("Stored settings: cannot save to " + path_.string() + " (" + error +
                                "); will retry");
            writeFailing_ = true;
            return;
        }
        writeFailing_ = false;
        pending_.clear();
        clearAll_ = false;
    }

private:
    void Note(const std::string& key, std::optional<int> value) {
        auto it = pending_.find(key);
        if (it == pending_.end())
            pending_.emplace(key, value);
        else
            it->second = value;
    }

    // Renames the unreadable database and its companion files with a `.corrupt` suffix, replacing an
    // older one, so the player's data can still be looked at and a fresh database can take its place.
    bool MoveAside() {
        std::error_code ec;
        std::filesystem::rename(path_, WithSuffix(path_, ".corrupt"), ec);
        if (ec)
            return false;
        for (const char* suffix : kCompanionSuffixes) {
            std::filesystem::path companion = WithSuffix(path_, suffix);
            std::error_code ignored;
            if (std::filesystem::exists(companion, ignored))
                std::filesystem::rename(companion, WithSuffix(companion, ".corrupt"), ignored);
        }
        return true;
    }

    bool open_ = false;
    std::filesystem::path path_;
    SettingsDatabase database_;
    ValueMap values_;
    ChangeMap pending_;
    bool clearAll_ = false;
    bool writeFailing_ = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The store in use, opening the one in the data folder when no session chose one.
Store& ActiveStore() {
    Store& store = TheStore();
    if (!store.IsOpen())
        store.Open(DataFolder());
    return store;
}

} // namespace

namespace StoredSettings {

int GetInt(std::string_view key, int defaultValue) {
    const ValueMap& values = ActiveStore().Values();
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void SetInt(std::string_view key, int value) {
    ActiveStore().Set(key, value);
}

bool HasKey(std::string_view key) {
    return ActiveStore().Values().contains(key);
}

void DeleteKey(std::string_view key) {
    ActiveStore().Delete(key);
}

void DeleteAll() {
    ActiveStore().DeleteAll();
}

// Nothing to write until something was used, so a flush never opens a store by itself.
void Flush() {
    TheStore().Flush();
}

} // namespace StoredSettings

StoredSettingsSession::StoredSettingsSession(const std::filesystem::path& folder) {
    TheStore().Open(folder);
}

StoredSettingsSession::~StoredSettingsSession() {
    TheStore().Close();
}

} // namespace nw
