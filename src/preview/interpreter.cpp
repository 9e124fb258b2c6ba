/*
 * Turns a byte stream into pages of positioned text runs and bit images. Feed serves image data
 * and bytes to skip first, prints plain text in bulk and gives the rest to Byte, which sorts it
 * into list, sequence, character or control code. Head position and modes last from byte to byte,
 * and the line buffer marks the runs that CAN may still remove. Each page goes to the sink by
 * reference and is then emptied for reuse, so a sink has to copy what it wants to keep. Finish
 * comes last and delivers the remaining page.
 */
#include "preview/interpreter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "preview/sequence_shape.h"

namespace preview {

namespace {

constexpr std::uint8_t kEsc = 0x1b;
constexpr std::size_t kMaxListBytes = 32;

// A switch parameter: 1 or '1' on, 0 or '0' off; anything else leaves it.
void Switch(bool& mode, char n) {
  if (n == 1 || n == '1') mode = true;
  if (n == 0 || n == '0') mode = false;
}

// The cast keeps parameters in 0 to 255; where char is signed, a byte such as 200 would otherwise
// turn negative.
int Param(std::string_view sequence, std::size_t i) { return static_cast<std::uint8_t>(sequence[i]); }

bool IsBitImage(char command) {
  return command == 'K' || command == 'L' || command == 'Y' || command == 'Z' || command == '*' || command == '^';
}

// Columns per inch of ESC * in density m.
int StarDensity(int m) {
  switch (m) {
    case 1:
    case 2:
    case 33:
      return 120;
    case 3:
      return 240;
    case 4:
      return 80;
    case 5:
      return 72;
    case 6:
    case 38:
      return 90;
    case 7:
      return 144;
    case 39:
    case 71:
      return 180;
    case 40:
    case 72:
    case 73:
      return 360;
    default:
      return 60;
  }
}

// The image an ESC K, L, Y, Z, * or ^ header starts, without its data.
BitImage ImageOf(std::string_view header) {
  BitImage image;
  switch (header[1]) {
    case 'K':
      break;
    case 'L':
    case 'Y':
      image.density = 120;
      break;
    case 'Z':
      image.density = 240;
      break;
    case '^':  // nine pins: two bytes a column, the ninth dot the second's top bit
      image.density = Param(header, 2) == 1 ? 120 : 60;
      image.bytesPerColumn = 2;
      image.dots = 9;
      break;
    default: {  // '*'
      const int m = Param(header, 2);
      image.density = StarDensity(m);
      // Mode 40, for example, gives 3 bytes a column, so 24 dots at 180 to the inch down the page
      // and 360 columns to the inch across.
      image.bytesPerColumn = m >= 71 ? 6 : m >= 32 ? 3 : 1;
      image.dots = 8 * image.bytesPerColumn;
      image.dotsPerInch = m >= 71 ? 360 : m >= 32 ? 180 : 72;
    }
  }
  return image;
}

}  // namespace

Interpreter::Interpreter(int pageLength, PageSink sink)
    : sink_(std::move(sink)), defaultPageLength_(pageLength), pageLength_(pageLength) {
  Initialise();
}

void Interpreter::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (imageBytes_ > 0) {
      const std::size_t n = std::min(imageBytes_, bytes.size() - i);
      ImageBytes(bytes.substr(i, n));
      // The loop's own ++i supplies the missing one. n is at least 1 here, since bytes are left in
      // both the image and the input.
      i += n - 1;
      continue;
    }
    if (toSkip_ > 0) {
      const std::size_t n = std::min(toSkip_, bytes.size() - i);
      toSkip_ -= n;
      i += n - 1;
      continue;
    }
    if (!inList_ && !inSequence_ && Printable(static_cast<std::uint8_t>(bytes[i]))) {
      i += PrintText(bytes.substr(i)) - 1;
      continue;
    }
    Byte(static_cast<std::uint8_t>(bytes[i]));
  }
}

// As Print for each printable byte that opens `text`, but the bytes that
// fit on the line behind the first join its run at once: most of a stream
// is such text. Returns how many bytes were printed.
std::size_t Interpreter::PrintText(std::string_view text) {
  std::size_t done = 0;
  while (done < text.size() && Printable(static_cast<std::uint8_t>(text[done]))) {
    // Print does any wrapping and opens or extends a run, so afterwards the last run has the
    // current modes and ends at x_. The bulk append below relies on that.
    Print(static_cast<std::uint8_t>(text[done++]));
    // On a full page Print stores nothing and there may be no run to append to, so the rest goes
    // through Print byte by byte and is counted as dropped.
    if (pageCharacters_ >= kMaxPageCharacters) continue;
    const int width = CharacterWidth();
    std::size_t fit = 0;
    while (done + fit < text.size() && Printable(static_cast<std::uint8_t>(text[done + fit])) &&
           x_ + static_cast<int>(fit + 1) * width <= rightMargin_ && pageCharacters_ + fit < kMaxPageCharacters) {
      ++fit;
    }
    page_.runs.back().text.append(text.data() + done, fit);
    x_ += static_cast<int>(fit) * width;
    pageCharacters_ += fit;
    bufferCharacters_ += fit;
    done += fit;
  }
  return done;
}

void Interpreter::Byte(std::uint8_t c) {
  // An open list or sequence comes first, because its parameters may be printable bytes or even
  // ESC.
  if (inList_) return ListByte(c);
  if (inSequence_) return SequenceByte(c);
  if (Printable(c)) return Print(c);
  if (c == kEsc) {
    inSequence_ = true;
    sequence_.assign(1, static_cast<char>(c));
    return;
  }
  Control(c);
}

void Interpreter::Finish() {
  // Read before the next two lines clear the same state.
  endedInSequence_ = inSequence_ || inList_ || toSkip_ > 0 || imageBytes_ > 0;
  inSequence_ = inList_ = false;
  toSkip_ = imageBytes_ = 0;
  // A page holding text, fed paper or an image not yet handed over still goes out; with no page
  // done so far, a blank one does.
  if (!page_.runs.empty() || pageFed_ || pagesDone_ == 0) EjectPage();
}

void Interpreter::Control(std::uint8_t c) {
  switch (c) {
    case '\r':
      oneLineWide_ = false;
      // The text so far is now fixed on the page, and what follows on this line overprints it.
      StartBuffer(leftMargin_);
      break;
    case '\n':
    case '\v':
      NewLine();
      break;
    case '\f':
      oneLineWide_ = false;
      StartBuffer(leftMargin_);
      EjectPage();
      y_ = 0;
      break;
    case '\b':
      // Only the head moves. The next character overprints the last one and starts a run of its
      // own, as the last run no longer ends at x_.
      x_ = std::max(leftMargin_, x_ - CharacterWidth());
      break;
    case '\t':
      Tab();
      break;
    case 0x18:  // CAN
      CancelLine();
      break;
    case 0x0e:  // SO
      oneLineWide_ = true;
      break;
    case 0x14:  // DC4
      oneLineWide_ = false;
      break;
    case 0x0f:  // SI
      condensed_ = true;
      break;
    case 0x12:  // DC2
      condensed_ = false;
      break;
    default:
      break;
  }
}

void Interpreter::Print(std::uint8_t c) {
  // The second test lets a character too wide for the margins print at the left margin instead of
  // feeding a line first.
  if (x_ + CharacterWidth() > rightMargin_ && x_ > leftMargin_) NewLine();
  // Taken after the wrap, because NewLine ends one-line double width and the character may now be
  // half as wide.
  const int width = CharacterWidth();
  const std::uint8_t modes = Modes();
  if (pageCharacters_ >= kMaxPageCharacters) {
    ++dropped_;
  } else {
    std::vector<TextRun>& runs = page_.runs;
    // Text must not join a run from before the line buffer began: CancelLine removes whole runs
    // from bufferFirstRun_ on, and cancelled text would stay behind in the older run.
    const bool extend = runs.size() > bufferFirstRun_ && runs.back().y == y_ && runs.back().modes == modes &&
                        runs.back().advance == width && runs.back().End() == x_;
    if (!extend) runs.push_back(TextRun{x_, y_, static_cast<std::uint16_t>(width), modes, {}});
    runs.back().text.push_back(static_cast<char>(c));
    ++pageCharacters_;
    ++bufferCharacters_;
  }
  // The head moves for dropped characters too, so lines and pages break where they would have
  // done.
  x_ += width;
}

void Interpreter::SequenceByte(std::uint8_t c) {
  sequence_.push_back(static_cast<char>(c));
  const SequenceShape shape = ShapeOf(sequence_);
  switch (shape.kind) {
    case SequenceShape::kNeedMore:
      return;
    case SequenceShape::kComplete:
      inSequence_ = false;
      return Execute(sequence_);
    case SequenceShape::kSkipData:
      inSequence_ = false;
      if (IsBitImage(sequence_[1])) return StartImage(sequence_, shape.data);
      toSkip_ = shape.data;
      return;
    case SequenceShape::kUntilNul:
      inSequence_ = false;
      inList_ = true;
      return;
  }
}

void Interpreter::ListByte(std::uint8_t c) {
  // The sequence holds at most 35 bytes, header included. A byte that finds it full ends the list
  // just as NUL does and is not stored.
  if (c != 0 && sequence_.size() < 3 + kMaxListBytes) {
    sequence_.push_back(static_cast<char>(c));
    return;
  }
  inList_ = false;
  if (sequence_[1] != 'D') return;  // vertical tabs are not kept
  // Horizontal tab stops in columns of the current pitch, rising.
  tabStops_.fill(0);
  std::size_t count = 0;
  int previous = 0;
  for (std::size_t i = 2; i < sequence_.size() && count < tabStops_.size(); ++i) {
    const int column = Param(sequence_, i);
    // The first column that does not rise ends the list: 10, 20, 15, 40 sets stops at 10 and 20
    // only.
    if (column <= previous) break;
    // Stored as a distance, so a later change of pitch does not move the stop.
    tabStops_[count++] = column * PitchWidth();
    previous = column;
  }
}

void Interpreter::Execute(std::string_view s) {
  const char command = s[1];
  switch (command) {
    case '@':
      return Initialise();
    case 'E':
      bold_ = true;
      return;
    case 'F':
      bold_ = false;
      return;
    case 'G':
      doubleStrike_ = true;
      return;
    case 'H':
      doubleStrike_ = false;
      return;
    case '4':
      italic_ = true;
      return;
    case '5':
      italic_ = false;
      return;
    case 'M':
      elite_ = true;
      return;
    case 'P':
      elite_ = false;
      return;
    case 0x0e:
      oneLineWide_ = true;
      return;
    case 0x0f:
      condensed_ = true;
      return;
    case 'W':
      return Switch(doubleWidth_, s[2]);
    case '-':
      return Switch(underline_, s[2]);
    case 'x':
      return Switch(letterQuality_, s[2]);
    case '!':
      return MasterSelect(static_cast<std::uint8_t>(s[2]));
    case 'C':
      return SetPageLength(s);
    case '$':
    case '\\':
      return ExecutePosition(s);
    case '0':
    case '1':
    case '2':
      return ExecuteSpacing(command, 0);
    case '3':
    case 'A':
    case '+':
    case 'J':
    case 'l':
    case 'Q':
      return ExecuteSpacing(command, Param(s, 2));
    default:
      return;
  }
}

void Interpreter::ExecuteSpacing(char command, int n) {
  switch (command) {
    case '0':
      lineSpacing_ = 27;
      break;  // 1/8 inch
    case '1':
      lineSpacing_ = 21;
      break;  // 7/72 inch
    case '2':
      lineSpacing_ = kLineHeight;
      break;  // 1/6 inch
    case '3':
      lineSpacing_ = n;
      break;  // n/216 inch
    case 'A':
      lineSpacing_ = 3 * n;
      break;  // n/72 inch
    case '+':
      // Adding half the divisor rounds to the nearest unit: n = 1 is 0.6 of a unit and gives 1, n
      // = 2 is 1.2 and also gives 1.
      lineSpacing_ = (n * kYUnitsPerInch + 180) / 360;
      break;   // n/360 inch
    case 'J':  // feed n/216 inch now
      // Keeps the column but closes the line buffer, since a later CAN must not remove text from
      // the line above the feed.
      StartBuffer(x_);
      FeedPaper(n);
      break;
    case 'l':
      // A margin that would meet or cross the other one is ignored, here and for ESC Q, so the
      // left one stays below the right.
      if (n * PitchWidth() < rightMargin_) leftMargin_ = n * PitchWidth();
      x_ = std::max(x_, leftMargin_);
      break;
    case 'Q':
      if (n * PitchWidth() > leftMargin_) rightMargin_ = n * PitchWidth();
      break;
    default:
      break;
  }
}

// ESC $ nL nH: n/60 inch from the left margin; ESC \ nL nH: a signed step in 1/120 inch.
void Interpreter::ExecutePosition(std::string_view s) {
  const int word = Param(s, 2) + 256 * Param(s, 3);
  const int target = s[1] == '$' ? leftMargin_ + 6 * word : x_ + 3 * static_cast<std::int16_t>(word);
  // A target outside the margins is ignored, not moved to the nearest margin.
  if (target >= leftMargin_ && target <= rightMargin_) x_ = target;
}

// The head strikes the image's columns and moves past them. A page that
// holds its bound of characters and dots already keeps no more dots.
void Interpreter::StartImage(std::string_view header, std::size_t bytes) {
  BitImage image = ImageOf(header);
  image.x = x_;
  image.y = y_;
  const std::size_t columns = bytes / static_cast<std::size_t>(image.bytesPerColumn);
  // Rounded to the nearest 1/360 inch: 480 columns at 60 to the inch move the head 2880 units, 3
  // columns at 240 move it 5 (from 4.5).
  x_ += static_cast<int>((columns * kXUnitsPerInch + static_cast<std::size_t>(image.density) / 2) /
                         static_cast<std::size_t>(image.density));
  // An image adds no text run, so this is what tells Finish that the page was used.
  pageFed_ = pageFed_ || bytes > 0;
  imageBytes_ = bytes;
  // An image is kept whole or not at all. Its full size is counted now, before the data comes, and
  // shares the bound with the characters.
  keepImage_ = bytes > 0 && pageCharacters_ + bytes <= kMaxPageCharacters;
  if (!keepImage_) return;
  pageCharacters_ += bytes;
  image.data.reserve(bytes);
  page_.images.push_back(std::move(image));
}

void Interpreter::ImageBytes(std::string_view bytes) {
  imageBytes_ -= bytes.size();
  // Feed interprets nothing else until the image's bytes have all come, so the last image is still
  // the one StartImage added.
  if (keepImage_) page_.images.back().data.append(bytes);
}

void Interpreter::Initialise() {
  bold_ = doubleStrike_ = underline_ = italic_ = letterQuality_ = false;
  doubleWidth_ = oneLineWide_ = condensed_ = elite_ = false;
  lineSpacing_ = kLineHeight;
  // y_ is left alone, as a reset feeds no paper. The form length may still force a new page when
  // the current line lies beyond it.
  SetFormLength(defaultPageLength_);
  leftMargin_ = 0;
  rightMargin_ = kDefaultRightMargin;
  x_ = leftMargin_;
  tabStops_.fill(0);
  for (std::size_t i = 0; i < tabStops_.size(); ++i) tabStops_[i] = 8 * kPicaWidth * static_cast<int>(i + 1);
}

// Sets or clears seven modes at once: 33 (32 + 1) gives elite and double width and turns the other
// five off. Bit 2 has no effect, and one-line double width and letter quality stay as they were.
void Interpreter::MasterSelect(std::uint8_t n) {
  elite_ = (n & 1) != 0;
  condensed_ = (n & 4) != 0;
  bold_ = (n & 8) != 0;
  doubleStrike_ = (n & 16) != 0;
  doubleWidth_ = (n & 32) != 0;
  italic_ = (n & 64) != 0;
  underline_ = (n & 128) != 0;
}

// ESC C n: n lines at the current spacing; ESC C 0 n: n inches. The
// current line becomes the top of the form.
void Interpreter::SetPageLength(std::string_view s) {
  // ESC C 66 at 1/6 inch spacing gives 66 * 36 = 2376 units, the same as ESC C 0 11 with 11 * 216.
  const int length = s[2] != 0 ? Param(s, 2) * lineSpacing_ : Param(s, 3) * kYUnitsPerInch;
  // A zero length, from zero spacing or ESC C 0 0, has to be refused: the loop in FeedPaper would
  // never end with it.
  if (length <= 0) return;
  if (y_ > 0) StartFormAtLine();
  pageLength_ = length;
}

// A form shorter than the paper fed on this page already would leave the
// current line below the page's end: the line becomes the top of the form.
void Interpreter::SetFormLength(int length) {
  if (y_ >= length) StartFormAtLine();
  pageLength_ = length;
}

// The page so far ends above the current line, as long as the paper fed
// since its top; the current line's runs, the line buffer among them, go
// over to the top of the next page.
void Interpreter::StartFormAtLine() {
  std::vector<TextRun>& runs = page_.runs;
  // Runs are added as y_ grows down the page, so those of the current line stand together at the
  // end.
  std::size_t first = runs.size();
  while (first > 0 && runs[first - 1].y == y_) --first;
  std::vector<TextRun> line(std::make_move_iterator(runs.begin() + static_cast<std::ptrdiff_t>(first)),
                            std::make_move_iterator(runs.end()));
  runs.resize(first);
  std::size_t lineCharacters = 0;
  for (TextRun& run : line) {
    run.y = 0;
    lineCharacters += run.text.size();
  }
  std::vector<BitImage> lineImages;
  std::vector<BitImage>& images = page_.images;
  for (auto image = images.begin(); image != images.end();) {
    if (image->y != y_) {
      ++image;
      continue;
    }
    lineCharacters += image->data.size();
    lineImages.push_back(std::move(*image));
    lineImages.back().y = 0;
    image = images.erase(image);
  }
  pageCharacters_ -= lineCharacters;
  const int x = x_, bufferX = bufferX_;
  // HandOverPage resets the buffer, so its state is saved first. Every feed starts a new buffer,
  // so the buffer's runs all lie on the current line and the subtraction cannot go below zero.
  const std::size_t bufferFirstRun = bufferFirstRun_ - first, bufferCharacters = bufferCharacters_;
  HandOverPage(y_);
  runs = std::move(line);
  images = std::move(lineImages);
  pageCharacters_ = lineCharacters;
  y_ = 0;
  x_ = x;
  bufferX_ = bufferX;
  bufferFirstRun_ = bufferFirstRun;
  bufferCharacters_ = bufferCharacters;
}

void Interpreter::Tab() {
  for (int stop : tabStops_) {
    if (stop == 0) return;
    if (leftMargin_ + stop > x_) {
      // A stop beyond the right margin leaves the head in place; later stops lie further right
      // still, so none is tried.
      if (leftMargin_ + stop <= rightMargin_) x_ = leftMargin_ + stop;
      return;
    }
  }
}

void Interpreter::CancelLine() {
  // Images are not part of the line buffer: they stay on the page, and their bytes stay in its
  // count.
  page_.runs.resize(bufferFirstRun_);
  pageCharacters_ -= bufferCharacters_;
  bufferCharacters_ = 0;
  x_ = bufferX_;
}

void Interpreter::StartBuffer(int x) {
  bufferFirstRun_ = page_.runs.size();
  bufferCharacters_ = 0;
  x_ = x;
  bufferX_ = x;
}

void Interpreter::NewLine() {
  oneLineWide_ = false;
  StartBuffer(leftMargin_);
  FeedPaper(lineSpacing_);
}

void Interpreter::FeedPaper(int units) {
  y_ += units;
  pageFed_ = true;
  // With a form of 2376 units, a feed of 36 from 2370 ejects the page and goes on at 30. A feed
  // longer than the form ejects several. EjectPage clears pageFed_, so the page reached this way
  // is not handed over by Finish unless something more happens on it.
  while (y_ >= pageLength_) {
    y_ -= pageLength_;
    EjectPage();
  }
}

void Interpreter::EjectPage() { HandOverPage(pageLength_); }

void Interpreter::HandOverPage(int length) {
  page_.length = length;
  sink_(page_);
  ++pagesDone_;
  ++page_.number;
  page_.runs.clear();
  page_.images.clear();
  pageCharacters_ = 0;
  pageFed_ = false;
  // The runs are gone, so bufferFirstRun_ has to go back to 0; the column is kept.
  StartBuffer(x_);
}

int Interpreter::PitchWidth() const {
  if (condensed_) return elite_ ? kCondensedEliteWidth : kCondensedWidth;
  return elite_ ? kEliteWidth : kPicaWidth;
}

// The two kinds of double width do not add up: both together still give twice the pitch, not four
// times.
int Interpreter::CharacterWidth() const { return PitchWidth() * (doubleWidth_ || oneLineWide_ ? 2 : 1); }

std::uint8_t Interpreter::Modes() const {
  std::uint8_t modes = 0;
  if (bold_) modes |= kBold;
  if (doubleStrike_) modes |= kDoubleStrike;
  if (doubleWidth_ || oneLineWide_) modes |= kDoubleWidth;
  if (underline_) modes |= kUnderline;
  if (italic_) modes |= kItalic;
  if (letterQuality_) modes |= kLetterQuality;
  return modes;
}

}  // namespace preview
