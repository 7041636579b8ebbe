// Durability of the store in a file: every write has reached the disk when it returns, not
// only the operating system's cache. A crash of the game alone cannot tell the two apart (the
// cache survives it); a power cut can. So SQLite's own calls to the disk are watched through a
// file layer that counts them, put in as the default layer while the store is opened.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/services/preference_store.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using testing::TempFolder;

// What SQLite asked of the files it opened through the counting layer.
struct DiskCalls {
  int walOpens = 0;  // files opened as a write-ahead log
  int walSyncs = 0;  // syncs of such a file
  int mainSyncs = 0;
};

DiskCalls& Calls() {
  static DiskCalls calls;
  return calls;
}

// A file of the counting layer: the real layer's file follows it in the same allocation.
struct CountingFile {
  sqlite3_file base;
  sqlite3_file* real;
  bool wal;
};

sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<CountingFile*>(f)->real;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int ReadAt(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int WriteAt(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (reinterpret_cast<CountingFile*>(f)->wal) {
    ++Calls().walSyncs;
  } else {
    ++Calls().mainSyncs;
  }
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods kMethods = {
    3,
    Close,
    ReadAt,
    WriteAt,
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

// The layer the counting one stands on.
sqlite3_vfs* Below() {
  static sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
  return below;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<CountingFile*>(file);
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  f->wal = (flags & SQLITE_OPEN_WAL) != 0;
  int rc = Below()->xOpen(Below(), name, f->real, flags, outFlags);
  // SQLite closes a file whose methods are set, also after a failed open.
  f->base.pMethods = f->real->pMethods ? &kMethods : nullptr;
  if (rc == SQLITE_OK && f->wal) ++Calls().walOpens;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return Below()->xDelete(Below(), name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return Below()->xAccess(Below(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return Below()->xFullPathname(Below(), name, size, out);
}

// Counts from when it is made until it goes, and is the default layer meanwhile.
class CountingLayer {
 public:
  CountingLayer() {
    vfs_ = *Below();  // the rest (randomness, time, sleep) as the layer below has it
    vfs_.pNext = nullptr;
    vfs_.zName = "hexfit-counting";
    vfs_.szOsFile = static_cast<int>(sizeof(CountingFile)) + Below()->szOsFile;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    Calls() = DiskCalls{};
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~CountingLayer() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(Below(), 1);
  }
  CountingLayer(const CountingLayer&) = delete;
  CountingLayer& operator=(const CountingLayer&) = delete;

 private:
  sqlite3_vfs vfs_{};
};

TEST(PreferenceStoreDurabilityTest, EveryWriteIsSyncedToTheDiskInTheWriteAheadLogBeforeItReturns) {
  ASSERT_NE(Below(), nullptr);
  TempFolder temp;
  CountingLayer layer;
  auto store = OpenPreferenceStore(temp / "prefs.sqlite");
  ASSERT_NE(store, nullptr);
  const struct {
    const char* key;
    const char* value;
  } writes[] = {
      {"DataGameUserSave", "{\"tipGifts\":5}"},
      {"DataGameUserSave", "{\"tipGifts\":4}"},
      {"RateCtrlSaveDate", "{\"askedRateTime\":1,\"isRated\":true}"},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.value);
    const int before = Calls().walSyncs;
    ASSERT_TRUE(store->Write(w.key, w.value));
    EXPECT_GE(Calls().walSyncs, before + 1);
  }
  // The journal is a write-ahead log, opened through the layer that was watched.
  EXPECT_GE(Calls().walOpens, 1);
  EXPECT_EQ(store->Read("RateCtrlSaveDate"), "{\"askedRateTime\":1,\"isRated\":true}");
}

}  // namespace
}  // namespace hexfit
