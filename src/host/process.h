#pragma once
// What a program's main() asks of its process: the working directory's
// name, whether standard error is a terminal, an end by the signal that
// stopped it, and the status of a file it opened.
#include <cstdio>
#include <string>

#include "host/output_target.h"

namespace host {

// The working directory's path, or "." when it cannot be found.
std::string WorkingDirectoryName();

// Standard error is a terminal, where a progress line can be redrawn.
bool StandardErrorIsTerminal();

// Raises `signal` again with its default action, so the process ends as
// the signal would have ended it without the program's handler; returns
// only where the signal is blocked.
void EndBySignal(int signal);

// What fstat tells of an open file: an errno value when it failed, else
// its kind and, for a plain file, its size and identity.
struct OpenFileStatus {
  int error = 0;
  bool directory = false;
  bool regular = false;
  long long size = -1;
  FileIdentity identity;
};
OpenFileStatus StatusOfOpenFile(std::FILE* file);

}  // namespace host
