#pragma once
// What a run has made and not finished, removed when the run is stopped:
// on SIGINT, SIGTERM and SIGHUP the unfinished outputs are deleted, one
// line says so on standard error, and the program exits with 128 plus the
// signal's number (130, 143, 129), as shells report it.
#include <string>

namespace render {

// Installs the handlers, but for signals already ignored (nohup's SIGHUP);
// `program` begins the line they print. Also makes
// a write past the file size limit fail with EFBIG (SIGXFSZ ignored), so
// that the failure is told and cleaned up instead of killing the program.
void RemoveOutputsOnSignals(const std::string& program);

// What a registered path is.
enum class Removal {
  kFile,            // unlinked
  kFolderAndFiles,  // its files unlinked (one level), then removed
  kEmptyFolder,     // removed if it is empty
};

// A path removed on a signal while it is registered; at most kMaxRemovals
// at once (further ones are not removed on a signal). Returns the slot for
// Unregister, or -1.
int RegisterForRemoval(const std::string& path, Removal kind);
// The path is finished or already removed: a signal leaves it.
void UnregisterRemoval(int slot);

inline constexpr int kMaxRemovals = 16;

}  // namespace render
