#pragma once
// Print all over a full directory, as the benchmarks and the stream writer
// of the preview's timing set it up: label files L0001.LAB, ... of five
// lines, listed in the directory; no label on display; Bold Face; the
// printer channel open on LPT1.
#include <memory>
#include <string>

#include "support/session.h"

namespace bench {

// The name of the n-th label file, L0001.LAB and on.
std::string PrintAllLabelName(int n);

// Lists the label files again, as the job found them: the desktop redraw
// at its end reads LABEL.DAT, which lists none, so it never pauses.
void ListPrintAllLabels(pronset::Program& p, int labels);

// The job ready to run, its confirmation not yet typed.
std::unique_ptr<testing_support::Session> PrintAllJob(int labels, int copies, bool twoColumns);

// Runs the job once and gives the printer's bytes.
std::string PrintAllStream(int labels, int copies, bool twoColumns);

}  // namespace bench
