/*
 * Decides whether output may go to a path, judging first its name and then what lstat reports.
 * CheckOutputTarget does both steps for a path, while RefusalOfStat holds the second alone, so a
 * caller with an open file gets the same verdict. Protected files are compared by device and
 * inode, so another name for one does not hide it. IdentityOf and ProgramFileIdentities collect
 * such identities beforehand.
 */
#include "host/output_target.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace host {

namespace {

FileIdentity IdentityOfStat(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Changes a to z only, whatever the locale; bytes above 127, as in UTF-8 names, stay as they are.
std::string AsciiCapitals(std::string_view text) {
  std::string capitals(text);
  std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return capitals;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return IdentityOfStat(st);
}

bool IsProgramFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = AsciiCapitals(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // The size test asks for something before the ending: "A.LAB" matches, a bare ".LAB" does not.
  return name == "SETUP.DAT" || name == "LABEL.DAT" || name == "PRONSET4.HLP" ||
         (name.size() > 4 && name.ends_with(".LAB"));
}

std::vector<FileIdentity> ProgramFileIdentities(const std::string& directory) {
  std::vector<FileIdentity> identities;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return identities;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsProgramFileName(entry->d_name)) continue;
    // An entry that stat cannot follow, such as a dangling link, has no identity and is passed
    // over.
    if (const auto identity = IdentityOf(directory + "/" + entry->d_name)) identities.push_back(*identity);
  }
  ::closedir(dir);
  return identities;
}

TargetRefusal RefusalOfStat(std::uint32_t mode, std::uint64_t links, FileIdentity identity,
                            const std::vector<FileIdentity>& protectedFiles) {
  if (S_ISLNK(mode)) return TargetRefusal::SymbolicLink;
  if (S_ISDIR(mode)) return TargetRefusal::Directory;
  if (!S_ISREG(mode)) return TargetRefusal::NotPlainFile;
  // Tested before the permissions, so a protected file that is also read-only is reported as
  // ProtectedFile.
  if (std::find(protectedFiles.begin(), protectedFiles.end(), identity) != protectedFiles.end())
    return TargetRefusal::ProtectedFile;
  if ((mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return TargetRefusal::Executable;
  if ((mode & S_IWUSR) == 0) return TargetRefusal::ReadOnly;
  if (links > 1) return TargetRefusal::HardLinked;
  return TargetRefusal::None;
}

TargetRefusal CheckOutputTarget(const std::string& path, const std::vector<FileIdentity>& protectedFiles) {
  if (IsProgramFileName(path)) return TargetRefusal::ProgramFile;
  struct stat st {};
  // lstat does not follow a final link, so RefusalOfStat can see it. Any failure counts as nothing
  // there, so None does not promise that an open will succeed.
  if (::lstat(path.c_str(), &st) != 0) return TargetRefusal::None;
  return RefusalOfStat(st.st_mode, st.st_nlink, IdentityOfStat(st), protectedFiles);
}

std::string_view RefusalReason(TargetRefusal refusal) {
  switch (refusal) {
    case TargetRefusal::None:
      return "";
    case TargetRefusal::Directory:
      return "is a directory";
    case TargetRefusal::NotPlainFile:
      return "is not a plain file";
    case TargetRefusal::SymbolicLink:
      return "is a symbolic link";
    case TargetRefusal::Executable:
      return "is a program";
    case TargetRefusal::ReadOnly:
      return "is read-only";
    case TargetRefusal::HardLinked:
      return "has more than one link";
    case TargetRefusal::ProgramFile:
      return "is one of the label program's own files";
    case TargetRefusal::ProtectedFile:
      return "is the input";
  }
  return "";
}

}  // namespace host
