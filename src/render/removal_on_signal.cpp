/*
 * Keeps a fixed table of unfinished paths and deletes them from a signal handler. Ordinary code
 * fills and frees the slots; the handler only reads them, then prints a line prepared at
 * installation and ends the process. Everything the handler needs lies in static storage, so it
 * allocates nothing.
 */
#include "render/removal_on_signal.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace render {

namespace {

struct Slot {
  std::atomic<int> kind{0};  // 0 free, else Removal + 1
  char path[PATH_MAX];
};
Slot slots[kMaxRemovals];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
char lines[3][256];  // the line printed for each signal, made beforehand

void Say(const char* text) {
  const std::size_t length = std::strlen(text);
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, length);
}

// Only system calls here: the handler may run in the middle of malloc.
void RemoveFolderFiles(const char* folder) {
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  alignas(8) char buffer[4096];
  for (;;) {
    const ssize_t n = getdents64(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) unlinkat(fd, name, 0);
      // Entries vary in length, so each one's own record length leads to the next; the outer loop
      // fetches further batches until none is left.
      at += entry->d_reclen;
    }
  }
  close(fd);
}

void Remove(const Slot& slot, Removal kind) {
  switch (kind) {
    case Removal::kFile:
      unlink(slot.path);
      break;
    case Removal::kFolderAndFiles:
      RemoveFolderFiles(slot.path);
      rmdir(slot.path);
      break;
    case Removal::kEmptyFolder:
      rmdir(slot.path);
      break;
  }
}

void OnSignal(int signal) {
  // Files first, then the folders that held them.
  for (const Removal kind : {Removal::kFile, Removal::kFolderAndFiles, Removal::kEmptyFolder}) {
    for (const Slot& slot : slots) {
      // The stored number is one above the enum's: kFolderAndFiles, 1, is stored as 2, and a free
      // slot's 0 matches no kind.
      if (slot.kind.load() == static_cast<int>(kind) + 1) Remove(slot, kind);
    }
  }
  for (int s = 0; s < 3; ++s) {
    if (kSignals[s] == signal) Say(lines[s]);
  }
  // _exit runs no destructors and flushes no stdio buffers, neither of which may be done inside a
  // signal handler.
  _exit(128 + signal);
}

}  // namespace

void RemoveOutputsOnSignals(const std::string& program) {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // All three signals are blocked while the handler runs, so a second one cannot interrupt the
  // removal.
  for (int s : kSignals) sigaddset(&action.sa_mask, s);
  for (int s = 0; s < 3; ++s) {
    const std::string line = program + ": stopped by SIG" + sigabbrev_np(kSignals[s]) + "; unfinished output removed\n";
    // At most 255 characters are copied into a zeroed static array, so even a line cut short keeps
    // its terminator.
    std::strncpy(lines[s], line.c_str(), sizeof lines[s] - 1);
    // A signal the caller ignores (nohup's SIGHUP, SIGINT for a job in the
    // background of a script) stays ignored.
    struct sigaction before {};
    if (sigaction(kSignals[s], nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(kSignals[s], &action, nullptr);
  }
  signal(SIGXFSZ, SIG_IGN);
}

int RegisterForRemoval(const std::string& path, Removal kind) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kMaxRemovals; ++i) {
    if (slots[i].kind.load() != 0) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    // The kind is stored last: a handler running before this sees a free slot and does not touch a
    // half-copied path.
    slots[i].kind.store(static_cast<int>(kind) + 1);
    return i;
  }
  return -1;
}

void UnregisterRemoval(int slot) {
  if (slot >= 0 && slot < kMaxRemovals) slots[slot].kind.store(0);
}

}  // namespace render
