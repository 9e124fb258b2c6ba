#pragma once
// Files for one folder, written first into a hidden folder inside it and
// moved to their names only when all are complete: a failure leaves the
// folder as it was (and removes it if this run made it).
#include <string>
#include <vector>

namespace render {

class StagingFolder {
 public:
  // `program` names the hidden folder: FOLDER/.PROGRAM-XXXXXX.
  StagingFolder(std::string folder, std::string program);
  ~StagingFolder();  // discards what was not committed
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  // Makes the folder when it is missing, and the hidden one inside it;
  // false with `error` ("cannot write FOLDER: reason").
  bool Open(std::string& error);
  // Where to write the file `name` (no slash) until Commit.
  std::string PathOf(const std::string& name) const { return staging_ + "/" + name; }
  // `name` is complete: Commit moves it into the folder.
  void Keep(const std::string& name) { kept_.push_back(name); }
  // Moves the kept files into the folder, replacing files of their names.
  bool Commit(std::string& error);
  // Removes the hidden folder with everything in it, and the folder when
  // this run made it.
  void Discard();

  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::string program_;
  std::string staging_;
  bool madeFolder_ = false;
  std::vector<std::string> kept_;
};

// Removes the files in `folder` (one level, no subfolders) and the folder.
void RemoveFolderAndFiles(const std::string& folder);

}  // namespace render
