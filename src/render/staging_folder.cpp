/*
 * Collects output files in a hidden folder and renames them into place on Commit. Open makes both
 * folders, PathOf and Keep serve each file, and Commit or Discard ends the run. Both folders are
 * also registered for removal on a signal for as long as they are provisional.
 */
#include "render/staging_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "render/removal_on_signal.h"

namespace render {

StagingFolder::StagingFolder(std::string folder, std::string program)
    : folder_(std::move(folder)), program_(std::move(program)) {}

StagingFolder::~StagingFolder() { Discard(); }

bool StagingFolder::Open(std::string& error) {
  if (mkdir(folder_.c_str(), 0777) == 0) {
    // Set only when mkdir itself made the folder; one that already existed is not removed by
    // Discard.
    madeFolder_ = true;
    folderRemoval_ = RegisterForRemoval(folder_, Removal::kEmptyFolder);
  } else if (errno != EEXIST) {
    error = "cannot write " + folder_ + ": " + std::strerror(errno);
    return false;
  }
  std::string name = folder_ + "/." + program_ + "-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) {
    error = "cannot write " + folder_ + ": " + std::strerror(errno);
    Discard();
    return false;
  }
  staging_ = name;
  stagingRemoval_ = RegisterForRemoval(staging_, Removal::kFolderAndFiles);
  return true;
}

bool StagingFolder::Commit(std::string& error) {
  // Every target is checked before the first rename, so a refusal leaves the folder's files
  // untouched.
  for (const std::string& name : kept_) {
    const std::string to = folder_ + "/" + name;
    const host::TargetRefusal refusal = host::CheckOutputTarget(to, protected_);
    if (refusal != host::TargetRefusal::None) {
      error = "cannot write " + to + ": " + std::string(host::RefusalReason(refusal));
      return false;
    }
  }
  for (const std::string& name : kept_) {
    const std::string to = folder_ + "/" + name;
    // The hidden folder lies inside the target folder, so this is normally a move within one file
    // system, which needs no copying.
    if (std::rename(PathOf(name).c_str(), to.c_str()) != 0) {
      error = "cannot write " + to + ": " + std::strerror(errno);
      return false;
    }
  }
  kept_.clear();
  // From here the folder is a result: cleared before Discard, which would otherwise try to remove
  // it, and would succeed if no file had been kept.
  madeFolder_ = false;
  UnregisterRemoval(folderRemoval_);
  folderRemoval_ = -1;
  Discard();
  return true;
}

void StagingFolder::Discard() {
  kept_.clear();
  // The hidden folder has to go first, since rmdir below removes the outer folder only when it is
  // empty.
  if (!staging_.empty()) RemoveFolderAndFiles(staging_);
  staging_.clear();
  UnregisterRemoval(stagingRemoval_);
  stagingRemoval_ = -1;
  if (madeFolder_) rmdir(folder_.c_str());  // made for files that never came
  madeFolder_ = false;
  UnregisterRemoval(folderRemoval_);
  folderRemoval_ = -1;
}

void RemoveFolderAndFiles(const std::string& folder) {
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
  }
  rmdir(folder.c_str());
}

}  // namespace render
