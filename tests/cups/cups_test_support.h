#pragma once
// A private scheduler for one test, and what the tests read back from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/private_cups.h"

namespace cups_tests {

// Starts a private scheduler before each test and stops it after.
class WithScheduler : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs a CUPS command and expects it to succeed.
  void Run(const std::vector<std::string>& argv);

  std::unique_ptr<testing_support::PrivateCups> cups;
};

// An attribute of a job as the scheduler keeps it ("print-scaling",
// "media", "copies", "job-name", "document-format"), as text; empty when
// the job has none.
std::string JobAttribute(int jobId, const std::string& name);

// The ids of the queue's jobs, finished or not.
std::vector<int> QueueJobs(const std::string& queue);

// A small PDF of one page.
std::string SamplePdf();

// A printer description for a laser printer that takes PDF as it is, with
// the printable area of its two sheets: US Letter keeps 18 points blank
// left, right and top and 36 at the bottom; A4 12 left and 24 at the bottom.
std::string PdfPrinterPpd();
// The same printer taking nothing but PNG pictures: no filter turns PDF into them.
std::string PngOnlyPpd();

}  // namespace cups_tests
