/*
 * Wraps SQLite's default file layer in a copy that becomes the default in its place. Opening a
 * file puts the system's file behind a small wrapper, whose method table forwards calls to it. One
 * shared state holds the chosen fault and the last error, which writes, opens, access checks and
 * error queries consult. The object must exist before a database is opened and outlive its
 * connections, because SQLite keeps pointers into that state.
 */
#include "support/failing_disk.h"

#include <cerrno>

#include <sqlite3.h>

namespace mergehold {
namespace {

constexpr const char* kName = "failing_disk";

/// Only one disk fails at a time, and SQLite's callbacks carry no object of ours.
struct State {
  sqlite3_vfs vfs{};
  sqlite3_vfs* system = nullptr;
  FailingDisk::Fault fault = FailingDisk::Fault::None;
  // The errno of the last refusal, or 0 when there is none and the system's layer answers for
  // itself.
  int lastError = 0;
} state;

struct File {
  // Must stay first: SQLite only knows a pointer to this member, and the casts back to File rely
  // on the two addresses being equal.
  sqlite3_file base;
  sqlite3_file* system;  ///< The system layer's file, which lives right after this one.
};

sqlite3_file* System(sqlite3_file* file) { return reinterpret_cast<File*>(file)->system; }

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  const auto fail = [](int code, int error) {
    state.lastError = error;
    errno = error;
    return code;
  };
  switch (state.fault) {
    case FailingDisk::Fault::None:
      return System(file)->pMethods->xWrite(System(file), data, amount, offset);
    case FailingDisk::Fault::Full:
      return fail(SQLITE_FULL, ENOSPC);
    case FailingDisk::Fault::ReadOnly:
      return fail(SQLITE_IOERR_WRITE, EROFS);
    case FailingDisk::Fault::Broken:
      // The result code is the same as for ReadOnly, so only the errno tells the two apart.
      return fail(SQLITE_IOERR_WRITE, EIO);
  }
  return SQLITE_IOERR_WRITE;
}

// The rest is passed on as it is.
int Close(sqlite3_file* file) {
  const int result = System(file)->pMethods->xClose(System(file));
  file->pMethods = nullptr;
  return result;
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return System(file)->pMethods->xRead(System(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return System(file)->pMethods->xTruncate(System(file), size);
}
int Sync(sqlite3_file* file, int flags) { return System(file)->pMethods->xSync(System(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return System(file)->pMethods->xFileSize(System(file), size);
}
int Lock(sqlite3_file* file, int level) { return System(file)->pMethods->xLock(System(file), level); }
int Unlock(sqlite3_file* file, int level) { return System(file)->pMethods->xUnlock(System(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return System(file)->pMethods->xCheckReservedLock(System(file), out);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  // The system's file never saw the refused write, so its own errno would say nothing of it.
  if (operation == SQLITE_FCNTL_LAST_ERRNO && state.lastError != 0) {
    *static_cast<int*>(argument) = state.lastError;
    return SQLITE_OK;
  }
  return System(file)->pMethods->xFileControl(System(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return System(file)->pMethods->xSectorSize(System(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return System(file)->pMethods->xDeviceCharacteristics(System(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return System(file)->pMethods->xShmMap(System(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return System(file)->pMethods->xShmLock(System(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { System(file)->pMethods->xShmBarrier(System(file)); }
int ShmUnmap(sqlite3_file* file, int remove) {
  return System(file)->pMethods->xShmUnmap(System(file), remove);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
  return System(file)->pMethods->xFetch(System(file), offset, amount, memory);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
  return System(file)->pMethods->xUnfetch(System(file), offset, memory);
}

const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* own = reinterpret_cast<File*>(file);
  // SQLite allocates szOsFile bytes in one block. With 8-byte pointers File takes 16, so the
  // system's file begins at byte 16.
  own->system = reinterpret_cast<sqlite3_file*>(own + 1);
  // SQLite calls xClose even after a failed open if a method table is set, so this stays null
  // until the system's file has one.
  own->base.pMethods = nullptr;
  // A file system that has turned read-only opens files for reading only, and SQLite then reads the file as
  // one that it may not write.
  if (state.fault == FailingDisk::Fault::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
    // Creating is only valid together with writing, so both flags go. Log and journal files keep
    // theirs.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int result = state.system->xOpen(state.system, name, own->system, flags, outFlags);
  // The system's layer is of the third version, with memory maps, on every platform of the game.
  if (own->system->pMethods) own->base.pMethods = &kMethods;
  return result;
}

// access(2) of a file for writing fails on such a file system, whoever asks.
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  // Questions about whether a file exists still reach the system. The refusal is the answer in
  // `result`, while the call itself succeeds.
  if (state.fault == FailingDisk::Fault::ReadOnly && flags == SQLITE_ACCESS_READWRITE) {
    state.lastError = errno = EROFS;
    *result = 0;
    return SQLITE_OK;
  }
  return state.system->xAccess(state.system, name, flags, result);
}

int LastError(sqlite3_vfs*, int length, char* text) {
  if (state.lastError != 0) return state.lastError;
  return state.system->xGetLastError(state.system, length, text);
}

}  // namespace

FailingDisk::FailingDisk() {
  state = {};
  // Looked up before registering, since afterwards the default would be this layer and its calls
  // would forward to themselves.
  state.system = sqlite3_vfs_find(nullptr);
  // The copy keeps the system's callbacks for whatever is not replaced below, such as deleting
  // files.
  state.vfs = *state.system;
  state.vfs.pNext = nullptr;
  state.vfs.zName = kName;
  // Room for the system's file after our own.
  state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.system->szOsFile;
  state.vfs.xOpen = Open;
  state.vfs.xAccess = Access;
  state.vfs.xGetLastError = LastError;
  sqlite3_vfs_register(&state.vfs, 1);
}

FailingDisk::~FailingDisk() { sqlite3_vfs_unregister(&state.vfs); }

void FailingDisk::Fail(Fault fault) {
  // Writes check this each time, but the read-only flags apply at opening, so a database opened
  // under ReadOnly stays so after healing until it is reopened.
  state.fault = fault;
  // Otherwise an error from the earlier fault would still be reported after healing.
  state.lastError = 0;
}

}  // namespace mergehold
