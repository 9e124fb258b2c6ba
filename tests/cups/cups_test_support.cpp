#include "cups_test_support.h"

#include <cups/cups.h>

namespace cups_tests {

void WithScheduler::SetUp() {
  cups = std::make_unique<testing_support::PrivateCups>();
  ASSERT_TRUE(cups->Running()) << cups->Error();
  // libcups keeps the server it read first: it reads CUPS_SERVER again.
  cupsSetServer(nullptr);
}

void WithScheduler::TearDown() {
  cups.reset();
  cupsSetServer(nullptr);
}

void WithScheduler::Run(const std::vector<std::string>& argv) {
  std::string output;
  ASSERT_EQ(cups->Command(argv, &output), 0) << argv[0] << ": " << output;
}

std::string JobAttribute(int jobId, const std::string& name) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(jobId);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  // The job's owner sees its name too.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  std::string value;
  if (ipp_attribute_t* attribute = ippFindAttribute(response, name.c_str(), IPP_TAG_ZERO)) {
    char text[1024];
    ippAttributeString(attribute, text, sizeof text);
    value = text;
  }
  ippDelete(response);
  return value;
}

std::vector<int> QueueJobs(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(jobs[i].id);
  cupsFreeJobs(count, jobs);
  return ids;
}

std::string SamplePdf() {
  return "%PDF-1.4\n"
         "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
         "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
         "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >> endobj\n"
         "trailer << /Root 1 0 R >>\n"
         "%%EOF\n";
}

}  // namespace cups_tests
