/*
 * Moves a whole list between memory and a path, where "-" stands for the stream passed in, and
 * tells which paths an export must not touch. A failed read or write leaves its reason in `error`.
 * Writing fills a temporary file and then renames it, so a failure midway leaves the target alone.
 * WriteList does not call ExportRefusal itself, so a caller has to ask that first.
 */
#include "csv/list_files.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "csv/failure_cause.h"
#include "host/output_target.h"
#include "host/port_file.h"

namespace pronset::csv {

namespace fs = std::filesystem;

namespace {

// A name beside `target` that nothing else uses.
fs::path TemporaryBeside(const fs::path& target) {
  // The counter keeps two names apart when both calls see the same clock reading.
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path temp = target;
  // Only the last path component changes, so the file stays in the target's directory, where a
  // rename need not cross file systems. "out/a.csv" gives "out/.a.csv.<stamp>.0.tmp".
  temp.replace_filename("." + target.filename().string() + "." + std::to_string(stamp) + "." +
                        std::to_string(counter++) + ".tmp");
  return temp;
}

}  // namespace

std::optional<std::string> ReadList(const std::string& path, std::istream& standardInput, std::string& error) {
  if (path == "-") {
    std::ostringstream all;
    all << standardInput.rdbuf();
    if (standardInput.bad()) {
      error = "standard input could not be read";
      return std::nullopt;
    }
    return all.str();
  }
  std::error_code code;
  // Checked first because opening a directory for reading can succeed on Linux. A missing path
  // gives false here and fails at the open below.
  if (fs::is_directory(path, code)) {
    error = path + ": is a directory";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    error = path + ": could not be read to its end";
    return std::nullopt;
  }
  return bytes;
}

namespace {

// The printer file would be the file at `path`: the same file, or, before
// it exists, the same DOS name in the label directory.
bool IsPortFile(const std::string& path, host::DosFiles& files) {
  const auto port = host::PortFileName(files);
  if (!port) return false;
  const fs::path target(path);
  const auto here = host::IdentityOf(files.Directory());
  // A bare file name has an empty parent path, so "." stands in for it.
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!here || host::IdentityOf(parent.string()) != here) return false;
  return host::DosFiles::DosName(target.filename().string()) == port;
}

}  // namespace

std::string ExportRefusal(const std::string& path, host::DosFiles& files) {
  if (IsPortFile(path, files)) return "the printer file SETUP.DAT names";
  return std::string(host::RefusalReason(host::CheckOutputTarget(path)));
}

bool WriteList(const std::string& path, const std::string& bytes, std::ostream& standardOutput, std::string& error) {
  if (path == "-") {
    standardOutput << bytes << std::flush;
    if (!standardOutput) error = "standard output could not be written";
    return static_cast<bool>(standardOutput);
  }
  std::error_code code;
  const fs::path target(path);
  const auto status = fs::symlink_status(target, code);
  const fs::path temp = TemporaryBeside(target);
  {
    // Streams do not report a cause themselves. Clearing errno keeps an older failure from being
    // quoted, and EIO stands in when none was set.
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so a full disk may show only now; the test has to follow it.
    out.close();
    if (!out) {
      const int cause = errno ? errno : EIO;
      fs::remove(temp, code);
      error = path + ": could not be written: " + CauseOf(cause);
      return false;
    }
  }
  if (fs::exists(status)) fs::permissions(temp, status.permissions(), code);
  fs::rename(temp, target, code);
  if (code) {
    // Saved first, because the remove below overwrites `code`.
    const int cause = code.value();
    fs::remove(temp, code);
    error = path + ": could not be written: " + CauseOf(cause);
    return false;
  }
  return true;
}

}  // namespace pronset::csv
