#pragma once
// The DOS file services, in one working directory.
//
// Names are resolved as DOS does: without regard to case, cut to eight
// characters plus an extension of three, and new files are created with
// their name in capitals. A name has at most one dot; one with a second
// dot, a wildcard ('*', '?'), '/', '\\' or a NUL byte names no file, so
// nothing outside the directory and no file but the one named is ever
// reached. Only plain files are files. A file whose owner-write bit is
// clear is read-only, as under the DOS attribute: it is neither replaced
// nor deleted. Every write goes to a temporary file in the same directory
// that is renamed over the old one when complete.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/text_reader.h"

namespace host {

class TextFile;

class DosFiles {
 public:
  explicit DosFiles(std::string directory);
  virtual ~DosFiles() = default;

  const std::string& Directory() const { return directory_; }

  // The DOS form of a name (8.3 cut, capitals), or nothing when it names no
  // file: a second dot, a wildcard, or nothing before the first dot.
  static std::optional<std::string> DosName(const std::string& name);

  // A plain file of that name can be opened for reading.
  virtual bool FileExists(const std::string& name);

  // Opens a text file for reading; nullptr when it cannot be opened.
  virtual std::unique_ptr<TextFile> OpenText(const std::string& name);

  // Replaces the file with `bytes` as a whole; false when it could not be
  // written or is read-only.
  virtual bool WriteFile(const std::string& name, const std::string& bytes);

  // Writes each line followed by CR LF.
  bool WriteTextLines(const std::string& name, const std::vector<std::string>& lines);

  // Removes a plain file; false when there is none, it is read-only or it
  // cannot be removed.
  virtual bool DeleteFile(const std::string& name);

  // Removes the temporary files of writes whose process is no longer
  // running (a save killed before its rename); the number removed.
  int RemoveStaleTemporaries();

  // The process that writes a temporary file of that disk name, when the
  // name is one of the temporary names this class makes.
  static std::optional<long> TemporaryWriter(const std::string& diskName);

  // The name on disk of an existing plain file, found without regard to case.
  std::optional<std::string> Resolve(const std::string& name) const;

  // The directory search. FindFirst starts a search for the DOS wildcard
  // pattern and gives the first matching name, FindNext the next one; the
  // empty text when there is none left. Plain files and subdirectories are
  // reported, each DOS name once, in capitals; hidden names and names that
  // do not fit eight plus three characters never are. The search works on
  // the directory as it was when it started.
  virtual std::string FindFirst(const std::string& pattern);
  virtual std::string FindNext();

 private:
  // A directory entry that a DOS name can reach: not hidden, its name
  // converts to the PC character set and already has its DOS form once
  // put in capitals.
  struct Entry {
    enum class Kind { File, Directory, Other };
    std::string diskName;  // as on disk (UTF-8)
    std::string dosName;   // PC bytes, in capitals
    Kind kind = Kind::Other;
  };

  // Those entries of the directory whose DOS name is `wanted`, sorted by
  // disk name. Only they are looked at further, so finding one name among
  // hundreds of label files costs one read of the directory.
  std::vector<Entry> MatchableEntries(const std::function<bool(const std::string&)>& wanted) const;

  std::string PathOf(const std::string& diskName) const;
  std::string directory_;
  std::vector<std::string> found_;  // names of the search in progress
  std::size_t nextFound_ = 0;
};

// An open text file: the reading rules of TextReader over the file's bytes.
class TextFile {
 public:
  virtual ~TextFile() = default;
  virtual TextReader& Reader() = 0;
};

}  // namespace host
