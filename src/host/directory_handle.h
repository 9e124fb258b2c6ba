#pragma once
// An open directory and the calls on the names in it, for programs that
// change many files of one directory at once and must know exactly what
// stands under each name: every call is relative to the open directory and
// never follows a symbolic link. Errors come back as error numbers (0 when
// done), as from RenameNoReplace.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What stands under a name of the directory.
enum class EntryKind { kPlainFile, kDirectory, kSymbolicLink, kFifo, kOther };

// A name's entry, its symbolic link not followed.
struct EntryStatus {
  EntryKind kind = EntryKind::kOther;
  std::uint64_t inode = 0;
  bool ownerWritable = false;  // the owner-write bit, clear for a read-only file
};

// A plain file of the directory by name, with its inode.
struct NamedFile {
  std::string name;
  std::uint64_t inode = 0;
};

// The room left on the directory's file system for this process.
struct FileSystemRoom {
  std::uint64_t blockSize = 0;
  std::uint64_t freeBlocks = 0;             // those this user may take
  std::optional<std::uint64_t> freeInodes;  // nothing when the file system does not count them
};

class DirectoryHandle {
 public:
  // Works in the directory open as `directoryFd`, which stays the caller's.
  explicit DirectoryHandle(int directoryFd) : fd_(directoryFd) {}
  // Opens `directory` for the calls and closes it at the end; IsOpen() and
  // OpenError() say whether that worked.
  explicit DirectoryHandle(const std::string& directory);
  ~DirectoryHandle();
  DirectoryHandle(const DirectoryHandle&) = delete;
  DirectoryHandle& operator=(const DirectoryHandle&) = delete;

  // The directory is open.
  bool IsOpen() const { return fd_ >= 0; }

  // Why the directory named to the constructor could not be opened; 0 when it was.
  int OpenError() const { return openError_; }

  // The open directory; -1 when it is not open.
  int Fd() const { return fd_; }

  // What stands under `name`; nothing when no entry has that name (or it
  // cannot be looked at).
  std::optional<EntryStatus> Status(const std::string& name) const;

  // The plain files of the directory (no symbolic links), in directory order.
  std::vector<NamedFile> PlainFiles() const;

  // The whole content of the plain file `name`; nothing when it cannot be
  // opened.
  std::optional<std::string> Read(const std::string& name) const;

  // Creates `name`, never over an entry that exists, holding `bytes`. With
  // `modeOf` naming a file, the new one takes its permissions (reading and
  // writing for the owner added); with `inode` given, it is set to the new
  // file's. The file is not synced.
  int Create(const std::string& name, const std::string& bytes, const std::string& modeOf = {},
             std::uint64_t* inode = nullptr) const;

  // Writes `bytes` over the whole of the existing plain file `name` and
  // syncs it.
  int Rewrite(const std::string& name, const std::string& bytes) const;

  // A second name `to` for the file `from`.
  int Link(const std::string& from, const std::string& to) const;

  // Renames `from` to `to`, replacing a file named `to`.
  int Rename(const std::string& from, const std::string& to) const;

  // Renames `from` to `to` only when no entry is named `to` (EEXIST then).
  int RenameNoReplace(const std::string& from, const std::string& to) const;

  // Removes the name `name` (not a directory).
  int Remove(const std::string& name) const;

  // Syncs the directory's entries: the names created, renamed and removed.
  int SyncEntries() const;

  // Syncs the directory's whole file system: every file written in it.
  int SyncFileSystem() const;

  // Whether this process may create files here: EROFS on a read-only file
  // system, the error of an access check (EACCES) otherwise.
  int WriteAccess() const;

  // The room left on the file system; nothing when it cannot be asked.
  std::optional<FileSystemRoom> Room() const;

 private:
  int fd_ = -1;
  int openError_ = 0;
  bool owned_ = false;
};

}  // namespace host
