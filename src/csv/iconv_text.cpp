/*
 * Runs iconv over the input in rounds through a fixed buffer, stepping over bytes it refuses, and
 * then flushes. The thread's locale is switched for the length of the call and put back on return.
 */
#include "csv/iconv_text.h"

#include <iconv.h>
#include <locale.h>

#include <cerrno>

namespace pronset::csv {

namespace {

// iconv's transliteration follows the thread's LC_CTYPE; the program's
// own locale stays "C", so the conversion borrows C.UTF-8, which glibc
// always has.
class TransliterationLocale {
 public:
  TransliterationLocale() {
    // Created once and kept for the life of the process; if that fails, the conversion runs under
    // the locale already set.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8 != static_cast<locale_t>(nullptr)) previous_ = ::uselocale(utf8);
  }
  ~TransliterationLocale() {
    if (previous_ != static_cast<locale_t>(nullptr)) ::uselocale(previous_);
  }
  TransliterationLocale(const TransliterationLocale&) = delete;
  TransliterationLocale& operator=(const TransliterationLocale&) = delete;

 private:
  locale_t previous_ = static_cast<locale_t>(nullptr);
};

}  // namespace

Converted ConvertText(std::string_view bytes, const char* from, const char* to, std::string_view substitute) {
  Converted result;
  const TransliterationLocale locale;
  const iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    result.unconvertible = static_cast<int>(bytes.size());
    return result;
  }
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[4096];
  // The last round flushes what a stateful conversion still holds.
  for (bool flushing = false;;) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done =
        flushing ? ::iconv(cd, nullptr, nullptr, &out, &outLeft) : ::iconv(cd, &in, &inLeft, &out, &outLeft);
    // errno is read before the append below, which could change it. Output made before an error is
    // still valid and is kept.
    const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
    result.text.append(buffer, static_cast<std::size_t>(out - buffer));
    if (error == E2BIG) continue;
    // A sequence cut off at the end also comes here: UTF-8 input ending in E2 82 fails at E2 and
    // again at 82, giving two substitutes.
    if ((error == EILSEQ || error == EINVAL) && inLeft > 0) {
      result.text += substitute;
      ++result.unconvertible;
      ++in;
      --inLeft;
      continue;
    }
    if (flushing) break;
    flushing = true;
  }
  ::iconv_close(cd);
  return result;
}

}  // namespace pronset::csv
