/*
 * Sends PDFs to queues of a test scheduler and checks the outcome on both sides: the bytes at the
 * listener behind the queue and the job's attributes on the server. It also covers the list of
 * printers and the printable area of a queue. The fixture sets up the raw queue Office as the
 * default, to which a request without a queue name goes. Failures to send or list come back as
 * text in the result's error member.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "cups_test_support.h"
#include "host/cups_queue.h"

namespace cups_tests {
namespace {

class CompanionPrint : public WithScheduler {
 protected:
  void SetUp() override {
    WithScheduler::SetUp();
    if (HasFatalFailure()) return;
    office = &cups->AddRawQueue("Office", true);
  }
  testing_support::ByteListener* office = nullptr;
};

TEST_F(CompanionPrint, APdfArrivesWholeAtItsOwnSizeWithItsMediaAndCopies) {
  // The request holds the queue, the media name, the number of copies and the job title, in that
  // order.
  const host::SentJob sent =
      host::SendPdf({"Office", "iso_a4_210x297mm", 2, "pronset4-sheets: AVERY.LAB"}, SamplePdf());
  // Has to stop here on failure, since the job id is used in the checks below.
  ASSERT_TRUE(sent.Accepted()) << sent.error;
  EXPECT_EQ(sent.Line(), "sent to Office as job " + std::to_string(sent.id));
  ASSERT_TRUE(office->WaitForJobs(1));
  // A raw queue makes the copies itself, sending the document again.
  EXPECT_EQ(office->Jobs().front(), SamplePdf() + SamplePdf());
  // Without scaling the page keeps its size, so labels stay aligned with the sheet.
  EXPECT_EQ(JobAttribute(sent.id, "print-scaling"), "none");
  EXPECT_EQ(JobAttribute(sent.id, "media"), "iso_a4_210x297mm");
  EXPECT_EQ(JobAttribute(sent.id, "copies"), "2");
  EXPECT_EQ(JobAttribute(sent.id, "document-format"), "application/pdf");
  EXPECT_EQ(JobAttribute(sent.id, "job-name"), "pronset4-sheets: AVERY.LAB");
}

TEST_F(CompanionPrint, NoQueueNameMeansTheDefaultAndAFileIsSentAsItIs) {
  const std::string path = cups->Folder() + "/labels.pdf";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is sent.
  std::ofstream(path, std::ios::binary) << SamplePdf();
  const host::SentJob sent = host::SendPdfFile({"", "na_letter_8.5x11in", 1, "pronset4-preview: ALL.PRN"}, path);
  ASSERT_TRUE(sent.Accepted()) << sent.error;
  // The result carries the name of the queue really used, not the empty one asked for.
  EXPECT_EQ(sent.queue, "Office");
  ASSERT_TRUE(office->WaitForJobs(1));
  EXPECT_EQ(office->Jobs().front(), SamplePdf());
  EXPECT_EQ(JobAttribute(sent.id, "media"), "na_letter_8.5x11in");
  // The queue itself works here, so the refusal comes from the file that does not exist.
  EXPECT_FALSE(host::SendPdfFile({"Office", "", 1, "t"}, cups->Folder() + "/missing.pdf").Accepted());
}

struct RefusalCase {
  const char* name;
  const char* queue;
  std::vector<std::vector<std::string>> commands;  // run first
  bool stopServer;
  const char* says;  // a part of the error line
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusal : public CompanionPrint, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, GivesOneLineAndSendsNothing) {
  const RefusalCase& c = GetParam();
  // Added for all cases, though one of them prints to it.
  cups->AddPpdQueue("PngOnly", PngOnlyPpd());
  for (const auto& command : c.commands) Run(command);
  // Comes after the commands, which need a running server.
  if (c.stopServer) cups->Stop();
  const host::SentJob sent = host::SendPdf({c.queue, "", 1, "pronset4-preview: X"}, SamplePdf());
  EXPECT_FALSE(sent.Accepted());
  EXPECT_NE(sent.error.find(c.says), std::string::npos) << sent.error;
  EXPECT_EQ(sent.error.find('\n'), std::string::npos) << "one line";
  // Absence can only be seen by waiting a while. Office is watched in all cases, so a job that
  // strayed from another queue to the default would show too.
  EXPECT_FALSE(office->WaitForJobs(1, std::chrono::milliseconds(300)));
}

// The name member becomes part of the test's name, where GoogleTest allows letters, digits and
// underscores but no blanks. The no_default case deletes Office, and the default goes with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    testing::Values(RefusalCase{"no_server", "Office", {}, true, "cannot reach the print server"},
                    RefusalCase{"unknown_queue", "Nowhere", {}, false, "no printer queue named \"Nowhere\""},
                    RefusalCase{"stopped_queue", "Office", {{"cupsdisable", "Office"}}, false, "is stopped"},
                    RefusalCase{"rejecting_queue", "Office", {{"cupsreject", "Office"}}, false, "not accepting jobs"},
                    RefusalCase{"no_default", "", {{"lpadmin", "-x", "Office"}}, false, "no default printer queue"},
                    RefusalCase{"refuses_pdf", "PngOnly", {}, false, "refused"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CompanionPrint, TheListNamesEveryQueueWithItsStateAndMarksTheDefault) {
  cups->AddRawQueue("Labels");
  Run({"cupsdisable", "Labels"});
  const host::PrinterList list = host::ListPrinters();
  ASSERT_TRUE(list.error.empty()) << list.error;
  ASSERT_EQ(list.printers.size(), 2u);
  // Labels stands first although Office was added before it.
  EXPECT_EQ(host::PrinterLine(list.printers[0]), "Labels  stopped, accepting jobs, paused");
  EXPECT_EQ(host::PrinterLine(list.printers[1]), "Office  idle, accepting jobs (default)");
  cups->Stop();
  EXPECT_NE(host::ListPrinters().error.find("cannot reach the print server"), std::string::npos);
}

TEST_F(CompanionPrint, AQueueWithAPrinterDescriptionReportsItsPrintableArea) {
  cups->AddPpdQueue("Sheets", PdfPrinterPpd());
  const auto letter = host::QueuePrintableArea("Sheets", "na_letter_8.5x11in");
  ASSERT_TRUE(letter.has_value());
  // Sizes are in points, 72 to the inch: 8.5 by 11 inches is 612 by 792. The other four are the
  // widths of the blank edges, not positions, so right is 18 and not 594.
  EXPECT_NEAR(letter->width, 612, 0.5);
  EXPECT_NEAR(letter->length, 792, 0.5);
  EXPECT_NEAR(letter->left, 18, 0.5);
  EXPECT_NEAR(letter->right, 18, 0.5);
  EXPECT_NEAR(letter->bottom, 36, 0.5);
  EXPECT_NEAR(letter->top, 18, 0.5);
  const auto a4 = host::QueuePrintableArea("Sheets", "iso_a4_210x297mm");
  ASSERT_TRUE(a4.has_value());
  EXPECT_NEAR(a4->left, 12, 0.5);
  EXPECT_NEAR(a4->bottom, 24, 0.5);
  EXPECT_FALSE(host::QueuePrintableArea("Office", "iso_a4_210x297mm").has_value()) << "a raw queue reports none";
  // An unknown queue gives an empty result, just like a raw one.
  EXPECT_FALSE(host::QueuePrintableArea("Nowhere", "").has_value());
}

}  // namespace
}  // namespace cups_tests
