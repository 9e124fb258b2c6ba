/*
 * Gives tests a scheduler of their own, reads jobs back from it through libcups, and supplies a
 * sample document and printer descriptions. SetUp must run before JobAttribute or QueueJobs: both
 * use CUPS_HTTP_DEFAULT, which follows the server libcups has cached, and SetUp clears that cache
 * once the scheduler is up. TearDown clears it again, so the tests share this one piece of
 * process-wide state.
 */
#include "cups_test_support.h"

#include <cups/cups.h>

namespace cups_tests {

// A failed assertion returns from here before the cache is cleared; GoogleTest then skips the test
// body but still calls TearDown.
void WithScheduler::SetUp() {
  cups = std::make_unique<testing_support::PrivateCups>();
  ASSERT_TRUE(cups->Running()) << cups->Error();
  // libcups keeps the server it read first: it reads CUPS_SERVER again.
  cupsSetServer(nullptr);
}

// The cache is cleared after the scheduler is gone, so that later libcups calls do not keep its
// address.
void WithScheduler::TearDown() {
  cups.reset();
  cupsSetServer(nullptr);
}

// A failure ends only this method, not the test that called it. argv needs at least the command,
// since argv[0] goes into the message.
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
  // cupsDoRequest frees the request, so only the response is deleted below. Without a response the
  // lookup finds nothing, and the caller gets the same empty text as for an absent attribute.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  std::string value;
  if (ipp_attribute_t* attribute = ippFindAttribute(response, name.c_str(), IPP_TAG_ZERO)) {
    // Text longer than 1023 bytes is cut to fit.
    char text[1024];
    ippAttributeString(attribute, text, sizeof text);
    value = text;
  }
  ippDelete(response);
  return value;
}

std::vector<int> QueueJobs(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  // The 0 asks for the jobs of all users. On an error the count is -1, the loop does not run and
  // the list is empty, as for a queue without jobs.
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

// The cupsFilter2 line names PDF as both source and result, with cost 0 and "-" for no filter
// program. ImageableArea gives left, bottom, right and top edges in points, so Letter's "18 36 594
// 774" leaves 612 - 594 = 18 at the right and 792 - 774 = 18 at the top.
std::string PdfPrinterPpd() {
  return R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "SHEETS.PPD"
*Manufacturer: "Test"
*Product: "(Sheet Printer)"
*ModelName: "Sheet Printer"
*ShortNickName: "Sheet Printer"
*NickName: "Sheet Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 774"
*ImageableArea A4/A4: "12 24 583 818"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD";
}

std::string PngOnlyPpd() {
  std::string ppd = PdfPrinterPpd();
  // This must match the line in PdfPrinterPpd character for character; otherwise find gives npos
  // and replace throws std::out_of_range.
  const std::string filter = "*cupsFilter2: \"application/pdf application/pdf 0 -\"";
  ppd.replace(ppd.find(filter), filter.size(), "*cupsFilter2: \"image/png image/png 0 -\"");
  return ppd;
}

}  // namespace cups_tests
