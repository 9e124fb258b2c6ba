#include "host/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "host/cp437.h"
#include "host/output_target.h"

namespace host {

namespace {

// Bytes held back before they are sent on, so a job does not make a
// system call for every two-byte control code.
constexpr std::size_t kHoldLimit = 4096;
// A device that takes no byte for this long counts as a failed write, as
// the BIOS gives up on a printer that does not answer.
constexpr auto kStallLimit = std::chrono::seconds(20);
constexpr int kRetryPauseMs = 20;

bool HasPathSeparator(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

// The settings, the list of labels, the help text and every label file.
bool IsProgramFile(const std::string& dosName) {
  return dosName == "SETUP.DAT" || dosName == "LABEL.DAT" || dosName == "PRONSET4.HLP" || dosName.ends_with(".LAB");
}

// A file the port may empty and write, by the rule for every output file:
// a plain file with one name, neither a program nor read-only, and none of
// the programs' own files under another name.
bool MayBecomePrinterFile(const struct stat& st, const std::string& directory) {
  const FileIdentity identity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return RefusalOfStat(st.st_mode, st.st_nlink, identity, ProgramFileIdentities(directory)) == TargetRefusal::None;
}

}  // namespace

PortBinding BindPort(std::string_view portName) {
  if (portName == "LPT1") return {PortBinding::Kind::Parallel, {"/dev/lp0", "/dev/usb/lp0"}};
  if (portName == "LPT2") return {PortBinding::Kind::Parallel, {"/dev/lp1", "/dev/usb/lp1"}};
  if (portName == "COM1") return {PortBinding::Kind::Serial, {"/dev/ttyS0"}};
  if (portName == "COM2") return {PortBinding::Kind::Serial, {"/dev/ttyS1"}};
  if (HasPathSeparator(portName)) return {};
  const auto dosName = DosFiles::DosName(std::string(portName));
  // The programs' own files are never taken for the printer: the port
  // empties its file at start-up.
  if (!dosName || IsProgramFile(*dosName)) return {};
  return {PortBinding::Kind::PlainFile, {}};
}

std::uint8_t ParallelStatusFromRegister(int statusRegister) {
  return static_cast<std::uint8_t>((statusRegister ^ (kPrinterIoError | kPrinterAcknowledge)) & 0xF8);
}

std::uint8_t LineStatusFrom(const SerialLine& line) {
  std::uint8_t status = 0;
  if (line.bytesWaiting > 0) status |= kLineDataReady;
  if (line.overrun) status |= kLineOverrun;
  if (line.parityError) status |= kLineParityError;
  if (line.framingError) status |= kLineFramingError;
  if (line.breakSeen) status |= kLineBreak;
  if (line.bytesQueued == 0) {
    status |= kLineHoldingEmpty;
    if (line.shiftEmpty) status |= kLineShiftEmpty;
  }
  return status;
}

PrinterDevice::~PrinterDevice() {
  Flush();
  if (fd_ >= 0) ::close(fd_);
}

void PrinterDevice::Open(const std::string& portName) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  held_.clear();
  writeFailed_ = false;
  const PortBinding binding = BindPort(portName);
  kind_ = binding.kind;
  switch (kind_) {
    case PortBinding::Kind::Parallel:
    case PortBinding::Kind::Serial:
      OpenDevice(binding.devices);
      break;
    case PortBinding::Kind::PlainFile:
      OpenPlainFile(portName);
      break;
    case PortBinding::Kind::Refused:
      break;
  }
}

void PrinterDevice::OpenDevice(const std::vector<std::string>& devices) {
  // A serial line is opened for reading too, so the bytes it receives can
  // be counted; O_NONBLOCK keeps a line without carrier from holding the open.
  const int mode = kind_ == PortBinding::Kind::Serial ? O_RDWR : O_WRONLY;
  for (const std::string& device : devices) {
    const int fd = ::open(device.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    break;
  }
  if (fd_ >= 0 && kind_ == PortBinding::Kind::Serial) MakeRaw();
}

// Bytes go out unchanged (no CR added before LF), and the modem lines do
// not hold the output back; the speed stays as the line was set up.
void PrinterDevice::MakeRaw() {
  struct termios settings {};
  if (::tcgetattr(fd_, &settings) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  const speed_t in = cfgetispeed(&settings), out = cfgetospeed(&settings);
  cfmakeraw(&settings);
  settings.c_cflag |= CLOCAL | CREAD;
  cfsetispeed(&settings, in);
  cfsetospeed(&settings, out);
  ::tcsetattr(fd_, TCSANOW, &settings);
  errorCounts_ = ReadErrorCounts();
}

void PrinterDevice::OpenPlainFile(const std::string& portName) {
  const auto existing = files_.Resolve(portName);
  const std::string diskName = existing ? *existing : Cp437ToUtf8(*DosFiles::DosName(portName));
  const std::string path = files_.Directory() + "/" + diskName;
  // Not truncated on open: the file is looked at first, and only a file
  // that may take output is emptied.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !MayBecomePrinterFile(st, files_.Directory()) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

bool PrinterDevice::SendAll(std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  auto lastProgress = Clock::now();
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      lastProgress = Clock::now();
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (Clock::now() - lastProgress > kStallLimit) return false;
    ::poll(nullptr, 0, kRetryPauseMs);
  }
  return true;
}

bool PrinterDevice::Write(std::string_view bytes) {
  // After a failure nothing more is sent until the failure has been read
  // as the port's status.
  if (fd_ < 0 || writeFailed_) return false;
  held_.append(bytes);
  if (held_.size() < kHoldLimit) return true;
  Flush();
  return !writeFailed_;
}

void PrinterDevice::Flush() {
  if (held_.empty()) return;
  if (fd_ >= 0 && !writeFailed_ && !SendAll(held_)) writeFailed_ = true;
  held_.clear();
}

std::uint8_t PrinterDevice::TimeOutStatus() const {
  return kind_ == PortBinding::Kind::Serial ? kLineTimeOut : kPrinterTimeOut;
}

std::uint8_t PrinterDevice::Status() {
  Flush();
  if (fd_ < 0) return TimeOutStatus();
  if (writeFailed_) {
    writeFailed_ = false;
    return TimeOutStatus();
  }
  switch (kind_) {
    case PortBinding::Kind::Parallel: {
      int statusRegister = 0;
      if (::ioctl(fd_, LPGETSTATUS, &statusRegister) != 0) return kPrinterTimeOut;
      return ParallelStatusFromRegister(statusRegister);
    }
    case PortBinding::Kind::Serial:
      return SerialStatus();
    case PortBinding::Kind::PlainFile:
      return kPrinterNotBusy | kPrinterSelected;
    case PortBinding::Kind::Refused:
      break;
  }
  return TimeOutStatus();
}

PrinterDevice::ErrorCounts PrinterDevice::ReadErrorCounts() const {
  struct serial_icounter_struct counts {};
  if (::ioctl(fd_, TIOCGICOUNT, &counts) != 0) return {};
  return {counts.overrun + counts.buf_overrun, counts.parity, counts.frame, counts.brk};
}

std::uint8_t PrinterDevice::SerialStatus() {
  SerialLine line;
  if (::ioctl(fd_, FIONREAD, &line.bytesWaiting) != 0 || ::ioctl(fd_, TIOCOUTQ, &line.bytesQueued) != 0) {
    return kLineTimeOut;
  }
  unsigned int lineStatus = 0;
  if (::ioctl(fd_, TIOCSERGETLSR, &lineStatus) == 0) line.shiftEmpty = (lineStatus & TIOCSER_TEMT) != 0;
  const ErrorCounts now = ReadErrorCounts();
  line.overrun = now.overrun != errorCounts_.overrun;
  line.parityError = now.parity != errorCounts_.parity;
  line.framingError = now.frame != errorCounts_.frame;
  line.breakSeen = now.brk != errorCounts_.brk;
  errorCounts_ = now;
  return LineStatusFrom(line);
}

}  // namespace host
