#pragma once
// Which files a program may replace or create with its output.
//
// Every program of the suite keeps to one rule for the files it writes
// besides its own: the label program's plain-file printer port, the
// preview's PDF and PNG pages, the CSV tool's export, the sheets' PDF. An
// existing target must be a plain file reached without a symbolic link,
// no program (no execute bit), not read-only, with a single name (a second
// hard link would carry the output into another file), and no file that the
// caller protects by identity (the input being read, say). A target named
// as one of the label program's own files is refused whether it exists or
// not.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The identity of a file (device and inode): one file under two names has one.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `path` names, symbolic links followed; none
// when nothing is there.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Why output may not go to a path; None when it may.
enum class TargetRefusal {
  None,
  Directory,      // an existing directory
  NotPlainFile,   // a device, FIFO, socket
  SymbolicLink,   // the name is a symbolic link
  Executable,     // any execute bit set
  ReadOnly,       // the owner-write bit is clear
  HardLinked,     // more than one name for the file
  ProgramFile,    // SETUP.DAT, LABEL.DAT, PRONSET4.HLP or a *.LAB name
  ProtectedFile,  // the same file as one the caller protects
};

// Whether the last name of `path` is one of the label program's own files,
// in any case: SETUP.DAT, LABEL.DAT, PRONSET4.HLP, NAME.LAB.
bool IsProgramFileName(std::string_view path);

// The identities of the label program's own files in `directory` (the
// names IsProgramFileName takes, symbolic links followed), so that output
// under another name for one of them can be refused.
std::vector<FileIdentity> ProgramFileIdentities(const std::string& directory);

// The refusal for output to `path`, judged as described above. A missing
// file may be created unless its name is a program file's.
TargetRefusal CheckOutputTarget(const std::string& path, const std::vector<FileIdentity>& protectedFiles = {});

// The refusal for an existing file already looked at (by fstat or lstat),
// for callers that hold the file open.
TargetRefusal RefusalOfStat(std::uint32_t mode, std::uint64_t links, FileIdentity identity,
                            const std::vector<FileIdentity>& protectedFiles);

// The refusal in a few words for a message ("is a directory", "has more
// than one link"); empty for None.
std::string_view RefusalReason(TargetRefusal refusal);

}  // namespace host
