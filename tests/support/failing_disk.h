// A file layer under SQLite's that fails its writes on demand, as a full or a locked-down disk would.
#pragma once

namespace mergehold {

/// SQLite opens every file through it for as long as it lives. It passes everything on to the system's layer
/// until told to fail.
class FailingDisk {
 public:
  enum class Fault {
    None,
    Full,      ///< Writes find no room, as on a full file system.
    ReadOnly,  ///< A file system that has turned read-only: writes are refused, and files open for reading.
    Broken,    ///< Writes fail as on a disk that is going bad.
  };

  FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk();

  /// From the next write on, including those of files opened already.
  void Fail(Fault fault);
  void Heal() { Fail(Fault::None); }
};

}  // namespace mergehold
