/*
 * Tests the integer settings store from its in-memory values down to the rows in settings.db.
 * SetInt and the deletions take effect in memory at once, while Flush or the end of a session
 * carries them to the database. DatabaseObserver looks through its own SQLite connection, which
 * separates what was committed from what is still pending, and it can block writers by holding the
 * lock. The StoredSettings calls are static and work on the open StoredSettingsSession, so the
 * tests keep one alive around them and close it before opening the next.
 */
#include "platform/files.h"
#include "platform/log.h"
#include "platform/stored_settings.h"
#include "tests/support/temp_folder.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace nw {
namespace {

// A second connection to the settings file, to see what has really reached the database.
class DatabaseObserver {
public:
    // Opened without the create flag, so a missing database is a test failure and not a new empty
    // file. The session must therefore have been opened first. ADD_FAILURE is used because ASSERT
    // macros cannot be used in a constructor.
    explicit DatabaseObserver(const std::filesystem::path& folder) {
        auto path = folder / "settings.db";
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path;
    }
    // SQLite usually hands back a handle even when opening fails, and it needs closing as well;
    // closing null does nothing.
    ~DatabaseObserver() { sqlite3_close(db_); }

    // Changes whenever another connection commits a transaction.
    long long DataVersion() { return QueryInt("PRAGMA data_version").value_or(-1); }

    // Empty when there is no row, which keeps an absent key apart from a stored zero. The key is
    // bound with its length, so an embedded NUL does not end it.
    std::optional<int> Value(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<int> out;
        if (sqlite3_step(s) == SQLITE_ROW)
            out = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return out;
    }

    // Holds the write lock, as another writer would, until Unlock.
    void Lock() { sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    // Nothing was written inside the transaction, so the commit merely releases the lock.
    void Unlock() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

    // A failed query gives -1, which cannot be mistaken for an empty table.
    int RowCount() { return static_cast<int>(QueryInt("SELECT COUNT(*) FROM settings").value_or(-1)); }

private:
    // Reads the first column of the first row. Finalizing a null statement is harmless, so one
    // exit serves the failed prepare too; a statement left open could keep a read lock and get in
    // the way of the store's writes.
    std::optional<long long> QueryInt(const char* sql) {
        sqlite3_stmt* s = nullptr;
        std::optional<long long> out;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return out;
    }

    sqlite3* db_ = nullptr;
};

TEST(StoredSettings, ValuesSurviveClosingAndReopening) {
    struct Case {
        std::string key;
        int value;
    };
    const Case cases[] = {
        {"Coins", 1250},
        {"Activity", 0},
        {"UnlockLevel", -1},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"", 7},                             // an empty key is still a key
        {"a'); DROP TABLE settings; --", 3}, // keys are bound, never spliced into SQL
        {"Zeichen \xc3\xa4\xc3\xb6", 42},    // UTF-8
        {std::string("nul\0inside", 10), 9}, // not cut at the NUL
    };
    // Declared outside the inner scope so that the folder outlives the first session and the
    // second one finds its database.
    TempFolder dir;
    {
        StoredSettingsSession session(dir.path());
        for (const Case& c : cases)
            StoredSettings::SetInt(c.key, c.value);
        StoredSettings::SetInt("Coins", 1300); // the last write wins
    }                                          // ending the session flushes
    StoredSettingsSession session(dir.path());
    for (const Case& c : cases) {
        int expected = c.key == "Coins" ? 1300 : c.value;
        EXPECT_TRUE(StoredSettings::HasKey(c.key)) << c.key;
        // The default 12345 is none of the expected values, so a lost key cannot pass by accident.
        EXPECT_EQ(StoredSettings::GetInt(c.key, 12345), expected) << c.key;
    }
    // Only the ten-byte key "nul\0inside" was stored; had it been cut at the NUL, "nul" would
    // exist.
    EXPECT_FALSE(StoredSettings::HasKey("nul"));
}

TEST(StoredSettings, AbsentKeysReadAsTheDefault) {
    TempFolder dir;
    StoredSettingsSession session(dir.path());
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 0);
    EXPECT_EQ(StoredSettings::GetInt("Volume", 1), 1);
    EXPECT_FALSE(StoredSettings::HasKey("Volume"));
    // A stored zero is a value, not an absence.
    StoredSettings::SetInt("Volume", 0);
    EXPECT_EQ(StoredSettings::GetInt("Volume", 1), 0);
    EXPECT_TRUE(StoredSettings::HasKey("Volume"));
    // Keys are case-sensitive.
    EXPECT_EQ(StoredSettings::GetInt("volume", 5), 5);
}

TEST(StoredSettings, FramesWithoutChangesDoNotTouchTheDatabase) {
    TempFolder dir;
    StoredSettingsSession session(dir.path());
    StoredSettings::SetInt("Hbanner", 1);
    StoredSettings::SetInt("banner", 0);
    // Flushed before the observer takes its first reading, so the two initial values are not
    // counted as a change later.
    StoredSettings::Flush();
    DatabaseObserver observer(dir.path());
    // SQLite's data_version is meaningful only between readings on the same connection, so this
    // observer is kept for the whole test.
    long long version = observer.DataVersion();

    for (int frame = 0; frame < 50; ++frame) {
        // Game code that writes the same values every frame, and no-op deletions.
        StoredSettings::SetInt("Hbanner", 1);
        StoredSettings::SetInt("banner", 0);
        StoredSettings::DeleteKey("never-set");
        StoredSettings::Flush();
        StoredSettings::Flush();
    }
    EXPECT_EQ(observer.DataVersion(), version);

    StoredSettings::SetInt("banner", 1);
    StoredSettings::Flush();
    long long afterChange = observer.DataVersion();
    EXPECT_NE(afterChange, version);
    EXPECT_EQ(observer.Value("banner"), 1);
    // A successful flush must also clear the pending change; otherwise this one would commit again
    // and move the version.
    StoredSettings::Flush();
    EXPECT_EQ(observer.DataVersion(), afterChange);
}

TEST(StoredSettings, FlushWithoutChangesDoesNotEvenTakeTheWriteLockAndFailedWritesAreRetried) {
    TempFolder dir;
    StoredSettingsSession session(dir.path());
    StoredSettings::SetInt("Coins", 1);
    StoredSettings::Flush();
    DatabaseObserver observer(dir.path());
    observer.Lock();
    // From here on a logged line is a failed write, since the observer holds the lock.
    LogCapture capture;
    StoredSettings::SetInt("Coins", 1);
    StoredSettings::Flush(); // would fail on the lock if it began a transaction
    EXPECT_TRUE(capture.Lines().empty());

    StoredSettings::SetInt("Coins", 2);
    // Both flushes fail on the lock, yet the second must stay silent and the value 2 must stay
    // pending.
    StoredSettings::Flush();
    StoredSettings::Flush();
    EXPECT_EQ(capture.Lines().size(), 1u); // reported once, not every frame
    EXPECT_TRUE(capture.Contains("cannot save"));
    observer.Unlock();
    StoredSettings::Flush(); // the kept change goes out with the next frame
    EXPECT_EQ(observer.Value("Coins"), 2);
}

TEST(StoredSettings, EmptyStoreWritesNothingEvenWhenCleared) {
    TempFolder dir;
    StoredSettingsSession session(dir.path());
    DatabaseObserver observer(dir.path());
    // The session has already created its database by now, so the reading covers only what the
    // deletions and the flush do.
    long long version = observer.DataVersion();
    StoredSettings::DeleteAll();
    StoredSettings::DeleteKey("Coins");
    StoredSettings::Flush();
    EXPECT_EQ(observer.DataVersion(), version);
}

TEST(StoredSettings, FlushedValuesAreOnDiskWhileUnflushedOnesAreNot) {
    TempFolder dir;
    StoredSettingsSession session(dir.path());
    StoredSettings::SetInt("Coins", 10);
    StoredSettings::SetInt("Activity", 3);
    StoredSettings::SetInt("Couples", 1);
    StoredSettings::Flush();
    StoredSettings::SetInt("Coins", 20); // this frame is not flushed yet: a crash now loses only it

    // Memory holds 20 while the last commit holds 10, and the observer must see the committed
    // value.
    DatabaseObserver observer(dir.path());
    EXPECT_EQ(observer.Value("Coins"), 10);
    EXPECT_EQ(observer.Value("Activity"), 3);
    EXPECT_EQ(observer.Value("Couples"), 1);
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 20); // memory sees the write at once
    StoredSettings::Flush();
    EXPECT_EQ(observer.Value("Coins"), 20);
}

TEST(StoredSettings, DeleteKeyAndDeleteAllPersist) {
    TempFolder dir;
    {
        // The last changes have no Flush of their own: ending the session has to write out the
        // deletion of "a" and the new 22 for "b".
        StoredSettingsSession session(dir.path());
        StoredSettings::SetInt("a", 1);
        StoredSettings::SetInt("b", 2);
        StoredSettings::SetInt("c", 3);
        StoredSettings::Flush();
        StoredSettings::DeleteKey("a");
        EXPECT_FALSE(StoredSettings::HasKey("a"));
        EXPECT_EQ(StoredSettings::GetInt("a", -1), -1);
        // Deleted and set again in one frame: the value wins.
        StoredSettings::DeleteKey("b");
        StoredSettings::SetInt("b", 22);
    }
    {
        StoredSettingsSession session(dir.path());
        EXPECT_FALSE(StoredSettings::HasKey("a"));
        EXPECT_EQ(StoredSettings::GetInt("b"), 22);
        EXPECT_EQ(StoredSettings::GetInt("c"), 3);
        // Clears b and c, which came from the file. The order within the frame counts: the wipe
        // must not take "d", which is set after it.
        StoredSettings::DeleteAll();
        EXPECT_FALSE(StoredSettings::HasKey("c"));
        StoredSettings::SetInt("d", 4); // set after clearing, in the same frame
        StoredSettings::Flush();
        DatabaseObserver observer(dir.path());
        // Counts rows in the file itself, so it would show old rows that memory no longer knows
        // about.
        EXPECT_EQ(observer.RowCount(), 1);
    }
    StoredSettingsSession session(dir.path());
    EXPECT_FALSE(StoredSettings::HasKey("b"));
    EXPECT_FALSE(StoredSettings::HasKey("c"));
    EXPECT_EQ(StoredSettings::GetInt("d"), 4);
}

// Makes a valid SQLite file whose settings table has other columns, so it opens normally and fails
// only when the expected columns are used. The bytes are read after closing, when the content is
// complete on disk.
std::string MakeWrongSchemaDatabase(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings(name TEXT); INSERT INTO settings VALUES('x');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return ReadWholeFile(path).value();
}

TEST(StoredSettings, UnreadableDatabaseIsReportedKeptAsideAndReplacedByAnEmptyOne) {
    struct Case {
        const char* name;
        std::string bytes; // empty: build a real database with a foreign table instead
    };
    // A fixed pattern, so each run sees the same bytes: i = 0 gives 13 and i = 1 gives 7932 & 0xff
    // = 252. It does not begin with SQLite's header text.
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.push_back(static_cast<char>((i * 7919 + 13) & 0xff));
    // The explicit length 16 keeps the NUL that belongs to SQLite's header; with the right header
    // in front, the damage lies further in.
    const Case cases[] = {
        {"garbage bytes", garbage},
        {"header then junk", std::string("SQLite format 3\0", 16) + std::string(200, '\xff')},
        {"foreign table", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        auto path = dir.path() / "settings.db";
        std::string original = c.bytes;
        if (original.empty())
            original = MakeWrongSchemaDatabase(path);
        else
            ASSERT_TRUE(WriteFileAtomic(path, original));
        {
            // Must exist before the session, because the report is logged while the database is
            // being opened.
            LogCapture capture;
            StoredSettingsSession session(dir.path());
            // ASSERT, since the next line indexes the first entry.
            ASSERT_EQ(capture.Lines().size(), 1u);
            EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
            EXPECT_TRUE(capture.Contains(path.string()));
            EXPECT_TRUE(capture.Contains("settings.db.corrupt"));
            // Compared inside EXPECT_TRUE so that a mismatch does not print the binary content.
            EXPECT_TRUE(ReadWholeFile(dir.path() / "settings.db.corrupt") == original); // byte for byte
            EXPECT_FALSE(StoredSettings::HasKey("x"));
            StoredSettings::SetInt("Coins", 5);
            StoredSettings::Flush();
        }
        // A second opening without a message shows that the replacement is a usable database and
        // that the flushed value reached it.
        LogCapture capture;
        StoredSettingsSession session(dir.path());
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_EQ(StoredSettings::GetInt("Coins"), 5);
    }
}

TEST(StoredSettings, FolderThatCannotHoldADatabaseLeavesAWorkingMemoryStore) {
    TempFolder dir;
    // An ordinary file in place of the folder, so no settings.db can be created beneath it.
    auto notAFolder = dir.path() / "file";
    ASSERT_TRUE(WriteFileAtomic(notAFolder, "x"));
    LogCapture capture;
    StoredSettingsSession session(notAFolder);
    EXPECT_TRUE(capture.Contains("will not be saved"));
    StoredSettings::SetInt("Coins", 8);
    // With no database behind it, Flush must neither lose the value in memory nor write to the
    // file that stands in the folder's place.
    StoredSettings::Flush();
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 8);
    EXPECT_EQ(ReadWholeFile(notAFolder), "x");
}

} // namespace
} // namespace nw
