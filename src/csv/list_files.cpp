#include "csv/list_files.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "host/cp437.h"

namespace pronset::csv {

namespace fs = std::filesystem;

namespace {

// A name beside `target` that nothing else uses.
fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path temp = target;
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

bool IsProgramFileName(const std::string& path) {
  const std::string name = host::PcCapitals(fs::path(path).filename().string());
  return name.ends_with(".LAB") || name == "LABEL.DAT" || name == "SETUP.DAT" || name == "PRONSET4.HLP";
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
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    error = path + ": not a plain file";
    return false;
  }
  const fs::path temp = TemporaryBeside(target);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
      fs::remove(temp, code);
      error = path + ": could not be written";
      return false;
    }
  }
  if (fs::exists(status)) fs::permissions(temp, status.permissions(), code);
  fs::rename(temp, target, code);
  if (code) {
    fs::remove(temp, code);
    error = path + ": could not be written";
    return false;
  }
  return true;
}

}  // namespace pronset::csv
