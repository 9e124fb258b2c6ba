// The ports file reader over any bytes: every line is a binding, a fault or
// nothing, counted in order; a sound binding names one word of a port and a
// queue CUPS can take (or a sheet printer); and sound bindings written out again read back the
// same.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "host/ports_file.h"

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzzing::AsText(data, size));
  const host::PortsFileLines lines = host::ParsePortsFile(text, "ports");
  int lineCount = 1;
  for (const char c : text) lineCount += c == '\n' ? 1 : 0;
  int lastLine = 0;
  std::string again;
  for (const host::PortBindingLine& binding : lines.bindings) {
    Require(binding.place.line > lastLine && binding.place.line <= lineCount, "bindings keep their line order");
    lastLine = binding.place.line;
    Require(!binding.port.empty() && binding.port.find_first_of(" \t=#\r\n") == std::string::npos,
            "a port name is one word");
    if (!binding.problem.empty()) continue;
    Require(binding.queue.size() <= 127 && binding.queue.find_first_of(" \t/\\'\"#\r\n") == std::string::npos,
            "a sound binding's queue is a name CUPS takes");
    again += binding.port + " = " + host::BindingValue(binding) + "\n";
  }
  for (const host::PortsFileFault& fault : lines.faults) {
    Require(fault.place.line >= 1 && fault.place.line <= lineCount && !fault.problem.empty(), "a fault has its line");
  }
  const host::PortsFileLines reread = host::ParsePortsFile(again, "again");
  Require(reread.faults.empty(), "sound bindings written out read back without faults");
  std::size_t sound = 0;
  for (const host::PortBindingLine& binding : lines.bindings) {
    if (!binding.problem.empty()) continue;
    Require(sound < reread.bindings.size(), "every sound binding reads back");
    const host::PortBindingLine& back = reread.bindings[sound++];
    Require(back.port == binding.port && back.queue == binding.queue && back.problem.empty() &&
                host::BindingValue(back) == host::BindingValue(binding),
            "a sound binding reads back the same");
  }
  Require(sound == reread.bindings.size(), "nothing more reads back");
  return 0;
}
