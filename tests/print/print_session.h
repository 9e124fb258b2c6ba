#pragma once
// A prepared program with its printer channel open and a label on display,
// for calling the printing operations directly.
#include <string>
#include <vector>

#include "print/font_table.h"
#include "print/printer_channel.h"
#include "support/session.h"

namespace print_tests {

using testing_support::Outcome;

struct PrintSession : testing_support::Session {
  explicit PrintSession(bool mouse = false, const std::string& port = "LPT1") : Session(mouse) {
    Prepared();
    program.Settings.PortName = port;
    pronset::OpenPrinterChannel(program, port);
  }

  // A label from a file, with five lines.
  PrintSession& Label(const std::string& l1, const std::string& l2 = "", const std::string& l3 = "",
                      const std::string& l4 = "", const std::string& l5 = "") {
    auto& label = program.CurrentLabel;
    label.Lines[1] = l1;
    label.Lines[2] = l2;
    label.Lines[3] = l3;
    label.Lines[4] = l4;
    label.Lines[5] = l5;
    label.Present = true;
    label.FileName = "SMITH.LAB";
    return *this;
  }

  PrintSession& Options(int font, bool twoColumns, int copies = 1, int spaces = 1) {
    auto& options = program.PrintOptions;
    options.FontIndex = static_cast<std::int16_t>(font);
    // A standing 9 keeps the codes of font 8, as after stepping up to it.
    options.FontCodes = pronset::FontTable()[static_cast<std::size_t>(font == 9 ? 8 : font)].Codes;
    options.TwoColumns = twoColumns;
    options.Copies = static_cast<std::int16_t>(copies);
    options.Spaces = static_cast<std::int16_t>(spaces);
    return *this;
  }

  // The directory lists these label files (entries 2 on), in this order.
  PrintSession& Listed(const std::vector<std::string>& names) {
    auto& directory = program.LabelDirectory;
    directory.Names[1].clear();
    for (std::size_t i = 0; i < names.size(); ++i) directory.Names[i + 2] = names[i];
    directory.Count = static_cast<int>(names.size()) + 1;
    return *this;
  }

  const std::string& Printed() { return host.Printer().Bytes(); }

  int TonesOf(int hz) const {
    int n = 0;
    for (const auto& t : host.Tones()) n += t.hz == hz ? 1 : 0;
    return n;
  }
};

}  // namespace print_tests
