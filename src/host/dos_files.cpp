#include "host/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <set>
#include <streambuf>
#include <string_view>
#include <utility>

#include "host/cp437.h"
#include "host/dos_wildcard.h"

namespace host {

namespace {

// A slash or backslash would name a path, and a NUL byte ends the name
// the system sees: such a text names no file of the directory.
bool ReachesBeyondName(const std::string& name) {
  return name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos;
}

// A name with a control character (a line feed, say) would split a row of
// the listing and a line of LABEL.DAT: the directory search passes it by.
bool HasControlCharacter(const std::string& diskName) {
  return std::any_of(diskName.begin(), diskName.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The DOS wildcards stand for names only in a directory search.
bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// As the DOS read-only attribute: a file its owner may not write is
// neither replaced nor deleted, whoever runs the program.
bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

// Opens a plain file for reading. O_NONBLOCK keeps a FIFO slipped in under
// the name from blocking the open; it changes nothing for a plain file.
int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A read-only stream buffer over a file descriptor, which it owns. A read
// error counts as the end of the data.
class FdReadBuffer final : public std::streambuf {
 public:
  explicit FdReadBuffer(int fd) : fd_(fd) {}
  ~FdReadBuffer() override { ::close(fd_); }
  FdReadBuffer(const FdReadBuffer&) = delete;
  FdReadBuffer& operator=(const FdReadBuffer&) = delete;

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t n;
    do {
      n = ::read(fd_, buffer_, sizeof buffer_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int fd_;
  char buffer_[4096];
};

class FdTextFile final : public TextFile {
 public:
  explicit FdTextFile(int fd) : buffer_(fd), reader_(buffer_) {}
  TextReader& Reader() override { return reader_; }

 private:
  FdReadBuffer buffer_;
  TextReader reader_;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates a new hidden file beside `target`; its name goes to `tempName`.
int CreateTemporary(const std::string& directory, const std::string& target, std::string& tempName) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = "." + target + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    const int fd =
        ::open((directory + "/" + tempName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

DosFiles::DosFiles(std::string directory) : directory_(std::move(directory)) {
  if (directory_.empty()) directory_ = ".";
}

std::optional<std::string> DosFiles::DosName(const std::string& name) {
  if (name.empty() || ReachesBeyondName(name) || HasWildcard(name)) return std::nullopt;
  const std::size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  if (base.empty()) return std::nullopt;  // ".", ".." and hidden names
  std::string extension;
  if (dot != std::string::npos) {
    // A DOS name has one dot at most: "SETUP.DAT.LAB" is no name of SETUP.DAT.
    if (name.find('.', dot + 1) != std::string::npos) return std::nullopt;
    extension = name.substr(dot + 1);
  }
  if (base.size() > 8) base.resize(8);
  if (extension.size() > 3) extension.resize(3);
  return PcCapitals(extension.empty() ? base : base + "." + extension);
}

std::vector<DosFiles::Entry> DosFiles::MatchableEntries(const std::function<bool(const std::string&)>& wanted) const {
  std::vector<Entry> entries;
  DIR* dir = ::opendir(directory_.c_str());
  if (dir == nullptr) return entries;
  while (const dirent* found = ::readdir(dir)) {
    const std::string diskName = found->d_name;
    if (diskName.empty() || diskName[0] == '.' || HasControlCharacter(diskName)) continue;
    std::string bytes;
    if (!Utf8ToCp437(diskName, bytes)) continue;
    const std::string upper = PcCapitals(bytes);
    const auto dosName = DosName(bytes);
    if (!dosName || *dosName != upper || !wanted(upper)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), found->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const Entry::Kind kind = S_ISREG(st.st_mode)   ? Entry::Kind::File
                             : S_ISDIR(st.st_mode) ? Entry::Kind::Directory
                                                   : Entry::Kind::Other;
    entries.push_back(Entry{diskName, upper, kind});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.diskName < b.diskName; });
  return entries;
}

std::optional<std::string> DosFiles::Resolve(const std::string& name) const {
  const auto dosName = DosName(name);
  if (!dosName) return std::nullopt;
  const std::string asGiven = Cp437ToUtf8(name);
  // A plain file under exactly the name given, already in its DOS form, is
  // the one the search below would choose first: found without reading the
  // whole directory, which a run over hundreds of label files does for each.
  struct stat st {};
  if (name[0] != '.' && *dosName == PcCapitals(name) && ::lstat(PathOf(asGiven).c_str(), &st) == 0 &&
      S_ISREG(st.st_mode)) {
    return asGiven;
  }
  std::optional<std::string> chosen;
  const auto named = [&dosName](const std::string& entryName) { return entryName == *dosName; };
  for (const Entry& entry : MatchableEntries(named)) {
    if (entry.kind != Entry::Kind::File) continue;
    if (entry.diskName == asGiven) return entry.diskName;
    if (!chosen) chosen = entry.diskName;  // entries are sorted: the first is the smallest
  }
  return chosen;
}

std::string DosFiles::FindFirst(const std::string& pattern) {
  found_.clear();
  nextFound_ = 0;
  if (!ReachesBeyondName(pattern)) {
    std::set<std::string> reported;
    const auto matching = [&pattern](const std::string& entryName) { return MatchesDosPattern(pattern, entryName); };
    for (const Entry& entry : MatchableEntries(matching)) {
      if (entry.kind == Entry::Kind::Other) continue;
      if (reported.insert(entry.dosName).second) found_.push_back(entry.dosName);
    }
  }
  return FindNext();
}

std::string DosFiles::FindNext() { return nextFound_ < found_.size() ? found_[nextFound_++] : std::string(); }

bool DosFiles::FileExists(const std::string& name) {
  const auto diskName = Resolve(name);
  if (!diskName) return false;
  const int fd = OpenForReading(PathOf(*diskName));
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::unique_ptr<TextFile> DosFiles::OpenText(const std::string& name) {
  const auto diskName = Resolve(name);
  if (!diskName) return nullptr;
  const int fd = OpenForReading(PathOf(*diskName));
  if (fd < 0) return nullptr;
  return std::make_unique<FdTextFile>(fd);
}

bool DosFiles::WriteFile(const std::string& name, const std::string& bytes) {
  const auto dosName = DosName(name);
  if (!dosName) return false;
  const auto existing = Resolve(name);
  const std::string target = existing ? *existing : Cp437ToUtf8(*dosName);
  const std::string targetPath = PathOf(target);

  // Only a plain file that is not read-only may be replaced. Its
  // permissions carry over, but its owner can always read and write the
  // new file: one setup could not read is replaced by one the label
  // program can.
  bool keepMode = false;
  mode_t mode = 0644;
  struct stat st {};
  if (::lstat(targetPath.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || IsReadOnly(st)) return false;
    keepMode = true;
    mode = (st.st_mode & 0777) | S_IRUSR | S_IWUSR;
  } else if (errno != ENOENT) {
    return false;
  }

  std::string tempName;
  const int fd = CreateTemporary(directory_, target, tempName);
  if (fd < 0) return false;
  const std::string tempPath = PathOf(tempName);
  bool ok = (!keepMode || ::fchmod(fd, mode) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tempPath.c_str(), targetPath.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  SyncDirectory(directory_);
  return true;
}

bool DosFiles::WriteTextLines(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return WriteFile(name, bytes);
}

bool DosFiles::DeleteFile(const std::string& name) {
  const auto diskName = Resolve(name);
  if (!diskName) return false;
  const std::string path = PathOf(*diskName);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || IsReadOnly(st)) return false;
  return ::unlink(path.c_str()) == 0;
}

std::optional<long> DosFiles::TemporaryWriter(const std::string& diskName) {
  // ".NAME.pid.count.tmp", as CreateTemporary names them.
  constexpr std::string_view kSuffix = ".tmp";
  if (diskName.size() < 2 || diskName[0] != '.' || !diskName.ends_with(kSuffix)) return std::nullopt;
  std::string_view rest(diskName);
  rest.remove_suffix(kSuffix.size());
  auto takeNumber = [&rest]() -> std::optional<long> {
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view digits = rest.substr(dot + 1);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    rest = rest.substr(0, dot);
    return std::stol(std::string(digits));
  };
  if (!takeNumber()) return std::nullopt;
  const std::optional<long> pid = takeNumber();
  if (!pid || *pid <= 0) return std::nullopt;
  // What is left is "." and the name of a file a DOS name reaches.
  std::string target;
  if (!Utf8ToCp437(std::string(rest.substr(1)), target)) return std::nullopt;
  const auto dosName = DosName(target);
  if (!dosName || *dosName != PcCapitals(target)) return std::nullopt;
  return pid;
}

int DosFiles::RemoveStaleTemporaries() {
  DIR* dir = ::opendir(directory_.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* found = ::readdir(dir)) {
    const std::optional<long> pid = TemporaryWriter(found->d_name);
    if (!pid || ::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), found->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlinkat(::dirfd(dir), found->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

std::string DosFiles::PathOf(const std::string& diskName) const { return directory_ + "/" + diskName; }

}  // namespace host
