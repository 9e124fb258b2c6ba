#pragma once
// An output file written under a temporary name beside its own and given
// its name only when complete, so that a failure never leaves a
// half-written file and never harms the file it was to replace. While it
// is being written, a stop by signal removes it (removal_on_signal.h). The
// path "-" is standard output, written straight through.
#include <cstdio>
#include <string>
#include <vector>

#include "host/output_target.h"

namespace render {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();  // discards a file not committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Files the output must not replace (the input, say): Open refuses them.
  void Protect(const std::vector<host::FileIdentity>& files) { protected_ = files; }
  // Checks the path by the suite's rule for output files (output_target.h)
  // and makes the temporary file (PATH.XXXXXX, with the permissions the
  // umask gives new files); false with `error` ("cannot write PATH: reason").
  bool Open(std::string& error);
  // Where to write; null before Open and after Commit or Discard.
  std::FILE* file() const { return file_; }
  // Bytes for the file; false when they could not all be written (the
  // cause is kept for Commit's error).
  bool Write(const void* data, std::size_t length);
  // Flushes the file to disk and gives it its name; on failure it is removed.
  bool Commit(std::string& error);
  // Removes the temporary file.
  void Discard();

  // The path the file gets when committed.
  const std::string& path() const { return path_; }
  // The path as messages name it: "standard output" for "-".
  std::string Name() const;
  // Whether the path is "-", standard output.
  bool ToStandardOutput() const { return path_ == "-"; }

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  int writeError_ = 0;  // errno of the first failed write
  int removal_ = -1;    // the temporary file's slot for removal on a signal
  std::vector<host::FileIdentity> protected_;
};

}  // namespace render
