#include "host/exclusive_rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace host {

int RenameNoReplace(int directoryFd, const std::string& from, const std::string& to) {
  if (::renameat2(directoryFd, from.c_str(), directoryFd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // linkat fails with EEXIST as well; the old name goes once the new one stands.
  if (::linkat(directoryFd, from.c_str(), directoryFd, to.c_str(), 0) != 0) return errno;
  ::unlinkat(directoryFd, from.c_str(), 0);
  return 0;
}

}  // namespace host
