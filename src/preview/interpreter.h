#pragma once
// The printer: reads a stream of text and ESC/P control codes as a 9-pin
// printer on continuous paper does, and hands each finished page over as
// soon as the paper leaves it. Holds one page at a time, whatever the
// length of the stream.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "preview/page_model.h"

namespace preview {

class Interpreter {
 public:
  using PageSink = std::function<void(const Page&)>;

  // `pageLength` in 1/216 inch: the form length at power-on and after ESC @.
  Interpreter(int pageLength, PageSink sink);

  // The next bytes of the stream; a control sequence may be split between calls.
  void Feed(std::string_view bytes);

  // End of the stream: a control sequence cut off by it is dropped; the
  // last page is handed over when anything was printed or fed on it, and
  // an empty stream gives one blank page.
  void Finish();

  int PagesDone() const { return pagesDone_; }
  // Whether Finish dropped a control sequence or bit image cut off by the
  // end of the stream.
  bool EndedInSequence() const { return endedInSequence_; }
  // Characters left off pages that held kMaxPageCharacters already.
  std::uint64_t DroppedCharacters() const { return dropped_; }

  // Overprinting without end (CR or BS over and over) cannot fill memory.
  static constexpr std::size_t kMaxPageCharacters = 200000;

 private:
  void Byte(std::uint8_t c);
  void Control(std::uint8_t c);
  void Print(std::uint8_t c);
  std::size_t PrintText(std::string_view text);
  // A byte that prints as a character when no sequence is being read.
  static bool Printable(std::uint8_t c) { return c >= 0x20 && c != 0x7f; }
  void SequenceByte(std::uint8_t c);
  void ListByte(std::uint8_t c);
  void Execute(std::string_view sequence);
  void ExecuteSpacing(char command, int n);
  void ExecutePosition(std::string_view sequence);
  void Initialise();
  void MasterSelect(std::uint8_t n);
  void SetPageLength(std::string_view sequence);
  void SetFormLength(int length);
  void Tab();
  void CancelLine();
  // Prints the line buffer: text after this can no longer be cancelled.
  void StartBuffer(int x);
  void NewLine();
  void FeedPaper(int units);
  void EjectPage();
  void HandOverPage(int length);
  void StartFormAtLine();
  void StartImage(std::string_view header, std::size_t bytes);
  void ImageBytes(std::string_view bytes);

  int PitchWidth() const;
  int CharacterWidth() const;
  std::uint8_t Modes() const;

  PageSink sink_;
  Page page_;
  int pagesDone_ = 0;
  std::uint64_t dropped_ = 0;
  bool endedInSequence_ = false;
  std::size_t pageCharacters_ = 0;
  bool pageFed_ = false;

  int x_ = 0;
  int y_ = 0;
  std::size_t bufferFirstRun_ = 0;
  int bufferX_ = 0;
  std::size_t bufferCharacters_ = 0;

  // Settings that ESC @ restores.
  int defaultPageLength_;
  int pageLength_;
  int lineSpacing_ = kLineHeight;
  int leftMargin_ = 0;
  int rightMargin_ = kDefaultRightMargin;
  std::array<int, 32> tabStops_{};  // from the left margin, in 1/360 inch; 0 ends the list
  bool bold_ = false, doubleStrike_ = false, underline_ = false, italic_ = false, letterQuality_ = false;
  bool doubleWidth_ = false, oneLineWide_ = false, condensed_ = false, elite_ = false;

  // A control sequence being read.
  std::string sequence_;
  bool inSequence_ = false;
  bool inList_ = false;
  std::size_t toSkip_ = 0;
  // A bit image being read: its bytes go to the last image of the page
  // while `imageBytes_` are still to come.
  std::size_t imageBytes_ = 0;
  bool keepImage_ = false;
};

}  // namespace preview
