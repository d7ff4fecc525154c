#pragma once
// The database file behind the preference store. Opening checks the file before anything is
// written to it, so a damaged or foreign file is reported and left exactly as it was.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/pref_value.h"
#include "engine/prefs/preference_store.h"

struct sqlite3;

namespace engine {

class PreferenceFile {
public:
    struct Opened {
        std::unique_ptr<PreferenceFile> file;
        PrefMap values;
        PrefsError error = PrefsError::None;
        std::string message;
    };
    // Opens or creates the file and reads every stored value.
    static Opened Open(const std::filesystem::path& path);

    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Applies the changes in one transaction; on failure the file keeps its old values.
    FlushResult Write(const PrefChanges& changes);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Db = std::unique_ptr<sqlite3, Closer>;

    PreferenceFile(Db db, std::filesystem::path path);
    std::string Describe(int code) const;

    Db mDb;
    std::filesystem::path mPath;
};

}  // namespace engine
