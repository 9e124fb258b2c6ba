#pragma once
// Files for one folder, written first into a hidden folder inside it and
// moved to their names only when all are complete: a failure leaves the
// folder as it was (and removes it if this run made it), and so does a
// stop by signal (removal_on_signal.h).
#include <string>
#include <vector>

#include "host/output_target.h"

namespace render {

class StagingFolder {
 public:
  // `program` names the hidden folder: FOLDER/.PROGRAM-XXXXXX.
  StagingFolder(std::string folder, std::string program);
  ~StagingFolder();  // discards what was not committed
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  // Files the output must not replace (the input, say): Commit refuses them.
  void Protect(const std::vector<host::FileIdentity>& files) { protected_ = files; }
  // Makes the folder when it is missing, and the hidden one inside it;
  // false with `error` ("cannot write FOLDER: reason").
  bool Open(std::string& error);
  // Where to write the file `name` (no slash) until Commit.
  std::string PathOf(const std::string& name) const { return staging_ + "/" + name; }
  // `name` is complete: Commit moves it into the folder.
  void Keep(const std::string& name) { kept_.push_back(name); }
  // Moves the kept files into the folder, replacing files of their names,
  // once every name has passed the suite's rule for output files
  // (output_target.h): all of them or none.
  bool Commit(std::string& error);
  // Removes the hidden folder with everything in it, and the folder when
  // this run made it.
  void Discard();

  // The folder the files go into.
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::string program_;
  std::string staging_;
  bool madeFolder_ = false;
  std::vector<std::string> kept_;
  std::vector<host::FileIdentity> protected_;
  int folderRemoval_ = -1;  // slots for removal on a signal
  int stagingRemoval_ = -1;
};

// Removes the files in `folder` (one level, no subfolders) and the folder.
void RemoveFolderAndFiles(const std::string& folder);

}  // namespace render
