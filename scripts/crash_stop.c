/* For scripts/crash.py: preloaded into the game, it stops the process (SIGSTOP) at the Nth call
 * of fsync or fdatasync on the store (a file whose name holds "prefs.sqlite": the database, its
 * write-ahead log or its journal), the moment SQLite makes a commit durable, so the harness can
 * kill it there: kills spread evenly in time almost never land inside a commit. The game's
 * other syncs (screenshots, caches, folders) are not counted. N comes from the environment
 * variable HEXFIT_CRASH_STOP_AT; unset or 0, nothing is stopped. The stop comes before the sync
 * itself, so the commit's bytes are written but not yet synced. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_long calls;

static int is_store(int fd) {
  char link[64];
  char path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = readlink(link, path, sizeof path - 1);
  if (n < 0) return 0;
  path[n] = '\0';
  return strstr(path, "prefs.sqlite") != NULL;
}

static void maybe_stop(int fd) {
  static long stop_at = -1;
  if (stop_at < 0) {
    const char* text = getenv("HEXFIT_CRASH_STOP_AT");
    stop_at = text ? atol(text) : 0;
  }
  if (stop_at > 0 && is_store(fd) && atomic_fetch_add(&calls, 1) + 1 == stop_at) raise(SIGSTOP);
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  maybe_stop(fd);
  return real(fd);
}

int fdatasync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  maybe_stop(fd);
  return real(fd);
}
