// SETUP.DAT as the setup program writes it and the label program reads it.
#include "host/setup_layout.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(SetupLayout, WhatSetupWritesStartUpReadsBack) {
  // Setup writes one line per field in this order, numbers as plain decimal digits, each line
  // closed by CR LF including the last.
  const host::SetupLines written{"COM2", "COLOR", 2, "NO", 7, "DOUBLE"};
  const std::string bytes = host::SetupFileBytes(written);
  EXPECT_EQ(bytes, "COM2\r\nCOLOR\r\n2\r\nNO\r\n7\r\nDOUBLE\r\n");
  std::stringbuf source(bytes);
  host::TextReader reader(source);
  // COLOR and 2 are not checked, but the reader must still step past both lines to find NO in the
  // fourth.
  const host::SetupLines read = host::ReadSetupLinesAtStart(reader);
  EXPECT_EQ(read.PortName, "COM2");
  EXPECT_EQ(read.RelistWord, "NO");
  EXPECT_EQ(read.FontNumber, 7);
  EXPECT_EQ(read.WidthWord, "DOUBLE");
}

TEST(SetupLayout, StartUpReadsABadFontLineAsNoughtAndKeepsTheWidthLine) {
  // "big" is no number and gives 0, yet its line is used up, so the width comes from the sixth
  // line.
  std::stringbuf source("LPT1\r\nMONO\r\n1\r\nYES\r\nbig\r\nSINGLE-AND-MORE-THAN-TWELVE\r\n");
  host::TextReader reader(source);
  const host::SetupLines read = host::ReadSetupLinesAtStart(reader);
  EXPECT_EQ(read.FontNumber, 0);
  EXPECT_EQ(read.WidthWord, "SINGLE-AND-M") << "twelve characters kept";
}

}  // namespace
