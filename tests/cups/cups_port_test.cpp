/*
 * Prints through host::CupsPort to raw queues and compares what reaches the listener behind a
 * queue with what was written. Some tests run the program's own print routines in a JobSession
 * whose port passes its output on; others call the port directly, in the order UseQueue, Open,
 * BeginJob, Write and Status, EndJob. Status is where trouble with the queue surfaces, and
 * LastProblem then holds the reason in words. What is written between BeginJob and EndJob forms
 * one job on the server.
 */
#include "host/cups_port.h"

#include <gtest/gtest.h>

#include "cups_test_support.h"
#include "host/cups_routed_port.h"
#include "job_session.h"
#include "print/label_print.h"
#include "print/print_jobs.h"

namespace cups_tests {
namespace {

using print_tests::JobSession;
using print_tests::kAnn;
using print_tests::kBob;
using print_tests::kCat;
using print_tests::kPlain;
using print_tests::kReset;
using print_tests::SingleRow;
using testing_support::Outcome;

class BoundPort : public WithScheduler {
 protected:
  void SetUp() override {
    WithScheduler::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the scheduler is used.
    if (HasFatalFailure()) return;
    labels = &cups->AddRawQueue("Labels");
  }

  // The session's port goes on to the queue.
  void PassToQueue(JobSession& s, const std::string& portName = "LPT1") {
    // The queue is chosen and the port chained before the channel is opened, so that opening finds
    // both in place. The port name is what the program shows; the queue name is separate.
    port.UseQueue("Labels");
    s.host.Printer().PassTo(&port);
    s.program.Settings.PortName = portName;
    pronset::OpenPrinterChannel(s.program, portName);
  }

  testing_support::ByteListener* labels = nullptr;
  // A member of the fixture, so it outlives the JobSession local to a test, which is given a
  // pointer to it.
  host::CupsPort port;
};

TEST_F(BoundPort, PrintAllArrivesUnchangedAsOneRawJob) {
  JobSession s;
  s.Stored({{"ANN.LAB", kAnn}, {"BOB.LAB", kBob}, {"CAT.LAB", kCat}}).Options(0, false);
  PassToQueue(s);
  // The key has to be waiting before the call, which returns when the printing is over.
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  ASSERT_TRUE(labels->WaitForJobs(1));
  const std::string expected =
      kReset + SingleRow(kPlain, kAnn) + SingleRow(kPlain, kBob) + SingleRow(kPlain, kCat) + kReset;
  // The session's own record is checked first. If this holds and the next comparison fails, the
  // bytes were changed on the way to the queue.
  ASSERT_EQ(s.Printed(), expected);
  EXPECT_EQ(labels->Jobs().front(), expected);
  const std::vector<int> jobs = QueueJobs("Labels");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(JobAttribute(jobs[0], "job-name"), "pronset4: all labels");
  // The raw type has CUPS pass the data on without filtering, which printer control codes need.
  EXPECT_EQ(JobAttribute(jobs[0], "document-format"), "application/vnd.cups-raw");
}

TEST_F(BoundPort, EachPrintJobIsAJobOfItsOwnTitledWithTheJob) {
  JobSession s;
  s.Stored({{"ANN.LAB", kAnn}}).Options(0, false);
  PassToQueue(s);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintCurrentLabel(s.program); }), Outcome::WentToMainMenu);
  s.host.Keys("Y");
  EXPECT_EQ(s.Call([&] { pronset::PrintAllLabels(s.program); }), Outcome::WentToMainMenu);
  ASSERT_TRUE(labels->WaitForJobs(2));
  const std::vector<int> jobs = QueueJobs("Labels");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(JobAttribute(jobs[0], "job-name"), "pronset4: SMITH.LAB");
  EXPECT_EQ(JobAttribute(jobs[1], "job-name"), "pronset4: all labels");
  EXPECT_EQ(labels->Jobs()[0] + labels->Jobs()[1], s.Printed()) << "every byte, in order";
}

TEST_F(BoundPort, TheCheckFailsWhileTheQueueCannotPrintAndPassesAgainAfter) {
  JobSession s;
  PassToQueue(s);
  EXPECT_TRUE(pronset::PrinterCheckPassed(s.program));
  // cupsdisable stops the printing while the queue still accepts jobs; cupsreject further down
  // does the reverse. Each fault is undone and the check passed again before the next, so a
  // failure belongs to the command just run. Stopping the server comes last, as nothing starts it
  // again.
  Run({"cupsdisable", "Labels"});
  EXPECT_FALSE(pronset::PrinterCheckPassed(s.program));
  // 27 is the length of the whole message, port name included.
  EXPECT_EQ(s.Text(25, 24, 27), "ERROR: Check Printer - LPT1");
  EXPECT_NE(port.LastProblem().find("stopped"), std::string::npos) << port.LastProblem();
  Run({"cupsenable", "Labels"});
  EXPECT_TRUE(pronset::PrinterCheckPassed(s.program));
  Run({"cupsreject", "Labels"});
  EXPECT_FALSE(pronset::PrinterCheckPassed(s.program));
  EXPECT_NE(port.LastProblem().find("not accepting jobs"), std::string::npos) << port.LastProblem();
  Run({"cupsaccept", "Labels"});
  EXPECT_TRUE(pronset::PrinterCheckPassed(s.program));
  cups->Stop();
  EXPECT_FALSE(pronset::PrinterCheckPassed(s.program));
  EXPECT_NE(port.LastProblem().find("cannot reach the print server"), std::string::npos) << port.LastProblem();
}

TEST_F(BoundPort, ACommunicationsPortNameKeepsItsReadyRule) {
  JobSession s;
  // The queue is still Labels. The name the program knows the port by changes, and the error
  // message carries it.
  PassToQueue(s, "COM1");
  EXPECT_TRUE(pronset::PrinterCheckPassed(s.program));
  Run({"cupsdisable", "Labels"});
  EXPECT_FALSE(pronset::PrinterCheckPassed(s.program));
  EXPECT_EQ(s.Text(25, 24, 27), "ERROR: Check Printer - COM1");
}

TEST_F(BoundPort, AJobWhoseCheckFailsIsCancelledAndTheNextOneIsWhole) {
  port.UseQueue("Labels");
  port.Open("LPT1");
  port.BeginJob("pronset4: first");
  // 0x90 is what Status gives in these tests while the queue can take the job.
  ASSERT_EQ(port.Status(), 0x90);
  ASSERT_TRUE(port.Write("first"));
  ASSERT_EQ(port.Status(), 0x90) << "a middle check: the job is made and takes the bytes";
  ASSERT_TRUE(port.Write(" job"));
  // The queue is stopped after the job has been made and given bytes, so there is something on the
  // server to cancel.
  Run({"cupsdisable", "Labels"});
  EXPECT_EQ(port.Status(), host::kPrinterTimeOut) << "the job's last check";
  // The job is ended even though its check failed, so that the next BeginJob starts afresh.
  port.EndJob();
  Run({"cupsenable", "Labels"});
  port.BeginJob("pronset4: second");
  ASSERT_EQ(port.Status(), 0x90);
  ASSERT_TRUE(port.Write("second job"));
  ASSERT_EQ(port.Status(), 0x90);
  port.EndJob();
  ASSERT_TRUE(labels->WaitForJobs(1));
  // Compares the whole list, so a leftover of "first job" would show either as an extra job or in
  // front of the second one's bytes.
  EXPECT_EQ(labels->Jobs(), std::vector<std::string>{"second job"});
  const std::vector<int> jobs = QueueJobs("Labels");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(JobAttribute(jobs[0], "job-state"), "canceled");
  EXPECT_EQ(JobAttribute(jobs[1], "job-name"), "pronset4: second");
}

TEST_F(BoundPort, AJobTheServerRefusesIsTheErrorOfItsCheck) {
  port.UseQueue("Missing");
  port.Open("LPT1");
  port.BeginJob("pronset4: lost");
  // Choosing the queue, opening and beginning the job give no sign that the queue does not exist;
  // the check is where it shows.
  EXPECT_EQ(port.Status(), host::kPrinterTimeOut);
  EXPECT_EQ(port.LastProblem(), "no printer queue named \"Missing\"");
}

TEST_F(BoundPort, BytesWrittenAfterTheLastCheckStillReachTheQueue) {
  port.UseQueue("Labels");
  port.Open("LPT1");
  port.BeginJob("pronset4: tail");
  ASSERT_TRUE(port.Write("no check after these"));
  // No Status call follows the Write, so EndJob itself has to hand over what is still held.
  port.EndJob();
  ASSERT_TRUE(labels->WaitForJobs(1));
  EXPECT_EQ(labels->Jobs().front(), "no check after these");
}

TEST_F(BoundPort, ALongJobGoesToTheServerAsItIsWrittenAndPrintsWhenItEnds) {
  port.UseQueue("Labels");
  port.Open("LPT1");
  port.BeginJob("pronset4: long");
  ASSERT_EQ(port.Status(), 0x90);
  std::string bytes;
  // Grows to just over 307,200 bytes, which makes 308 writes of up to 1000 bytes. The lines are
  // numbered so that a lost or swapped piece changes the text.
  for (int n = 0; bytes.size() < 300 * 1024; ++n) bytes += "Label " + std::to_string(n) + "\r\n";
  for (std::size_t at = 0; at < bytes.size(); at += 1000) ASSERT_TRUE(port.Write(bytes.substr(at, 1000)));
  // Looked up before the closing Status and EndJob: the job must already exist on the server while
  // nothing has been printed.
  const std::vector<int> jobs = QueueJobs("Labels");
  ASSERT_EQ(jobs.size(), 1u) << "made before the job's last check";
  EXPECT_FALSE(labels->WaitForJobs(1, std::chrono::milliseconds(300))) << "not printed before the job ends";
  ASSERT_EQ(port.Status(), 0x90);
  port.EndJob();
  ASSERT_TRUE(labels->WaitForJobs(1));
  EXPECT_EQ(labels->Jobs().front(), bytes);
}

TEST_F(BoundPort, TheRoutedPortSendsABoundNameToItsQueueAndLeavesOthersAlone) {
  testing_support::ByteListener& office = cups->AddRawQueue("Office", true);
  JobSession s;
  // Three kinds of line: a named queue, "cups:" without a name for the default queue, and a faulty
  // one. OUT is not mentioned, so it goes to a file of the session's host.
  const host::PortBindings bindings =
      host::MergePortsFiles({host::ParsePortsFile("LPT1 = cups:Labels\nLPT2 = cups:\nCOM1 = nowhere\n", "ports")});
  host::RoutedPrinterPort routed(s.host.Files(), bindings);
  const auto printOn = [&](const std::string& portName, const std::string& bytes) {
    routed.Open(portName);
    routed.BeginJob("pronset4: " + portName);
    // The first status is the one returned, as it tells whether the name leads anywhere. The
    // second call stands for the check at the end of a job, and its result is not used.
    const std::uint8_t status = routed.Status();
    routed.Write(bytes);
    routed.Status();
    routed.EndJob();
    return status;
  };
  EXPECT_EQ(printOn("LPT1", "to Labels"), 0x90);
  EXPECT_EQ(printOn("LPT2", "to the default"), 0x90);
  EXPECT_EQ(printOn("COM1", "to nothing"), host::kLineTimeOut) << "a faulty line binds the name to nothing";
  EXPECT_EQ(printOn("OUT", "to a file"), 0x90);
  ASSERT_TRUE(labels->WaitForJobs(1));
  ASSERT_TRUE(office.WaitForJobs(1));
  EXPECT_EQ(labels->Jobs().front(), "to Labels");
  EXPECT_EQ(office.Jobs().front(), "to the default");
  routed.Open("LPT1");  // closes OUT
  EXPECT_EQ(s.host.FileBytes("OUT"), "to a file");
}

}  // namespace
}  // namespace cups_tests
