// The preference store on disk: one SQLite file.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace mergehold {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Holds the file for as long as it lives; nobody else can open it meanwhile.
class SaveFile final : public Preferences, public Tracked {
 public:
  /// Creates the file and its folder if need be, and sets aside a file that is no database. Throws
  /// `SaveError` when the file cannot be written or is in use.
  explicit SaveFile(std::filesystem::path file);
  ~SaveFile() override;

  /// Opens `file` as the run's `Preferences`, committed at the end of each step and checkpointed on pause,
  /// scene change and quit.
  static SaveFile& Provide(const std::filesystem::path& file);

  /// Writes all changes as one transaction. After a failure, which is logged, they wait for the next call.
  bool Commit();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void OnChanged(const std::string& key) override { changed_.insert(key); }
  void Open();
  void SetAside(std::string_view reason);
  void WriteChanges();

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> database_;
  std::set<std::string> changed_;
  bool failing_ = false;
  bool checkpointDue_ = false;
};

}  // namespace mergehold
