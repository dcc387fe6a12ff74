/*
 * Parses the picture text line by line into a PictureSource and stops at the first problem,
 * recording its line and message. ParsePicture clears the picture and hands it to a Parser. The
 * parser's Run splits each line into words and dispatches on the first word, and shape commands
 * are matched against the kShapes table. State carries from line to line: the current "at" sizes,
 * the named colours and the pixel keys are copied into each shape as it is made. While a "pixels"
 * block is open, lines are taken as raw pixel rows until "end".
 */
#include "tools/picgen/PictureSource.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace orv::picgen {
namespace {

// One shape command: its word, the kind it makes, how many numbers come before its colours, and
// how many colours end the line.
struct ShapeSyntax {
  const char* word;
  ShapeKind kind;
  int numbers;  // -1: an even count of at least 6 (polygon)
  int colours;
};

// One table drives both the parser and the messages.
constexpr ShapeSyntax kShapes[] = {
    {"rect", ShapeKind::Rect, 4, 1},
    {"roundrect", ShapeKind::RoundRect, 5, 1},
    {"ellipse", ShapeKind::Ellipse, 4, 1},
    {"frame", ShapeKind::Frame, 5, 1},
    {"roundframe", ShapeKind::RoundFrame, 6, 1},
    {"ring", ShapeKind::Ring, 5, 1},
    {"line", ShapeKind::Line, 5, 1},
    {"polygon", ShapeKind::Polygon, -1, 1},
    {"gradient", ShapeKind::Gradient, 4, 2},
    {"hgradient", ShapeKind::HGradient, 4, 2},
};

// Splits a line into words; a "#" standing alone starts a comment ("#1E6FD9" is a colour).
std::vector<std::string> Words(const std::string& line) {
  // Splitting with operator>> treats tabs and runs of spaces alike. Everything after a lone "#" is
  // dropped, and a comment-only line gives no words, which Run skips.
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    if (word == "#") break;
    words.push_back(word);
  }
  return words;
}

// Gives the value of one hexadecimal digit in either case, or -1 for any other character, which
// Colour rejects.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A word counts only when strtod consumes all of it, so "12px" and "3,5" fail while "1.5", "-2"
// and "1e2" pass.
bool ParseNumber(const std::string& word, double* value) {
  if (word.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size();
}

// "16" and "16.0" both give 16; "16.5" is refused because it differs from its int truncation.
bool ParseInt(const std::string& word, int* value) {
  double d;
  if (!ParseNumber(word, &d) || d != static_cast<int>(d)) return false;
  *value = static_cast<int>(d);
  return true;
}

// One Parser reads one text and writes straight into the caller's PictureSource and SourceError,
// keeping the state that carries between lines.
class Parser {
 public:
  Parser(PictureSource* picture, SourceError* error) : picture_(picture), error_(error) {}

  // A trailing "\r" is removed so CRLF files parse the same. After the last line, an open pixels
  // block or a missing kind is reported with the last line number. Without a "view" line the
  // drawing area is the first output size: "icon 16 32" gives 16 by 16 and "bitmap 200 40" gives
  // 200 by 40, so shape numbers are then output pixels.
  bool Run(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      ++lineNo_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Rows skip Words, so inner spaces and "#" are not separators or comments; a row holding
      // either fails, since neither can be a key.
      if (pixels_) {
        if (!PixelRow(line)) return false;
        continue;
      }
      std::vector<std::string> words = Words(line);
      if (words.empty()) continue;
      if (!Command(words)) return false;
    }
    if (pixels_) return Fail("\"pixels\" block without \"end\"");
    if (!haveKind_) return Fail("no \"icon\" or \"bitmap\" line");
    if (picture_->viewWidth == 0) {
      picture_->viewWidth = picture_->sizes.front();
      picture_->viewHeight = picture_->kind == PictureKind::Icon ? picture_->sizes.front()
                                                                 : picture_->bitmapHeight;
    }
    return true;
  }

 private:
  // Records the current line and message and returns false, so "return Fail(...)" carries the
  // failure back up through Run.
  bool Fail(const std::string& message) {
    error_->line = lineNo_;
    error_->message = message;
    return false;
  }

  // "icon" and "bitmap" are dispatched before the kind check, so one of them must come first;
  // requiring it also keeps sizes non-empty for the later sizes.front() calls.
  bool Command(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "icon") return IconLine(w);
    if (cmd == "bitmap") return BitmapLine(w);
    if (!haveKind_) return Fail("the first command must be \"icon\" or \"bitmap\"");
    if (cmd == "view") return ViewLine(w);
    if (cmd == "scales") return ScalesLine(w);
    if (cmd == "colour") return ColourLine(w);
    if (cmd == "at") return AtLine(w);
    if (cmd == "key") return KeyLine(w);
    if (cmd == "pixels") return PixelsLine(w);
    for (const ShapeSyntax& syntax : kShapes) {
      if (cmd == syntax.word) return ShapeLine(syntax, w);
    }
    return Fail("unknown command \"" + cmd + "\"");
  }

  // Sizes keep the order given; the first becomes the default drawing area. A repeat or a value
  // outside 1..256 stops the parse.
  bool IconLine(const std::vector<std::string>& w) {
    if (haveKind_) return Fail("second \"icon\" or \"bitmap\" line");
    if (w.size() < 2) return Fail("\"icon\" needs at least one size");
    for (size_t i = 1; i < w.size(); ++i) {
      int size;
      if (!ParseInt(w[i], &size) || size < 1 || size > 256) {
        return Fail("icon size \"" + w[i] + "\" is not 1..256");
      }
      if (std::count(picture_->sizes.begin(), picture_->sizes.end(), size)) {
        return Fail("icon size " + w[i] + " given twice");
      }
      picture_->sizes.push_back(size);
    }
    picture_->kind = PictureKind::Icon;
    haveKind_ = true;
    return true;
  }

  // Only "bitmap W H" or "bitmap W H key COLOUR" is accepted. No "colour" line can precede this
  // one, so the key must be "none" or hex. The width becomes the single entry of sizes.
  bool BitmapLine(const std::vector<std::string>& w) {
    if (haveKind_) return Fail("second \"icon\" or \"bitmap\" line");
    int width, height;
    if (w.size() != 3 && !(w.size() == 5 && w[3] == "key")) {
      return Fail("usage: bitmap WIDTH HEIGHT [key COLOUR]");
    }
    if (!ParseInt(w[1], &width) || !ParseInt(w[2], &height) || width < 1 || height < 1 ||
        width > 4096 || height > 4096) {
      return Fail("bitmap size is not 1..4096 by 1..4096");
    }
    if (w.size() == 5) {
      if (!Colour(w[4], &picture_->keyColour)) return false;
      picture_->keyed = true;
    }
    picture_->kind = PictureKind::Bitmap;
    picture_->sizes = {width};
    picture_->bitmapHeight = height;
    haveKind_ = true;
    return true;
  }

  // Each scale must be a whole percent from 101 to 400, given once.
  bool ScalesLine(const std::vector<std::string>& w) {
    if (picture_->kind != PictureKind::Bitmap) return Fail("\"scales\" is for bitmaps (icons list their sizes)");
    if (w.size() < 2) return Fail("usage: scales PERCENT [PERCENT ...]");
    for (size_t i = 1; i < w.size(); ++i) {
      int percent;
      if (!ParseInt(w[i], &percent) || percent <= 100 || percent > 400) {
        return Fail("scale \"" + w[i] + "\" is not 101..400");
      }
      if (std::count(picture_->scales.begin(), picture_->scales.end(), percent)) {
        return Fail("scale " + w[i] + " given twice");
      }
      picture_->scales.push_back(percent);
    }
    return true;
  }

  // The view may be fractional and may appear anywhere after the kind line; the last one wins.
  bool ViewLine(const std::vector<std::string>& w) {
    double width, height;
    if (w.size() != 3 || !ParseNumber(w[1], &width) || !ParseNumber(w[2], &height) ||
        width <= 0 || height <= 0) {
      return Fail("usage: view WIDTH HEIGHT (positive)");
    }
    picture_->viewWidth = width;
    picture_->viewHeight = height;
    return true;
  }

  // "none", "clear" and names starting with "#" would clash with Colour's other forms. A name may
  // be redefined; shapes already made keep the value they copied.
  bool ColourLine(const std::vector<std::string>& w) {
    if (w.size() != 3) return Fail("usage: colour NAME VALUE");
    const std::string& name = w[1];
    if (name[0] == '#' || name == "none" || name == "clear") return Fail("\"" + name + "\" cannot be a colour name");
    Rgba value;
    if (!Colour(w[2], &value)) return false;
    names_[name] = value;
    return true;
  }

  // Sets the sizes that later shapes are limited to: "at 32 48" gives {32, 48}, and "at all" gives
  // the empty list, meaning every size.
  bool AtLine(const std::vector<std::string>& w) {
    if (w.size() < 2) return Fail("usage: at SIZE [SIZE ...] | at all");
    onlySizes_.clear();
    if (w.size() == 2 && w[1] == "all") return true;
    for (size_t i = 1; i < w.size(); ++i) {
      int size;
      if (!ParseInt(w[i], &size) ||
          !std::count(picture_->sizes.begin(), picture_->sizes.end(), size)) {
        onlySizes_.clear();
        return Fail("\"at " + w[i] + "\" names no size of this picture");
      }
      onlySizes_.push_back(size);
    }
    return true;
  }

  // Redefining a character changes its colour in place. Each pixels block copies the key list when
  // it opens, so the change reaches later blocks only.
  bool KeyLine(const std::vector<std::string>& w) {
    if (w.size() != 3 || w[1].size() != 1) return Fail("usage: key CHARACTER COLOUR");
    char c = w[1][0];
    if (c == '.' || c == '#') return Fail("\".\" (transparent) and \"#\" cannot be keys");
    Rgba value;
    if (!Colour(w[2], &value)) return false;
    for (auto& key : keys_) {
      if (key.first == c) {
        key.second = value;
        return true;
      }
    }
    keys_.emplace_back(c, value);
    return true;
  }

  // X and Y are truncated to int in PixelRow. An icon of several sizes needs exactly one "at"
  // size, because a block is exact at one size. The shape is pushed before its rows, and pixels_
  // makes Run send the following lines to PixelRow, which fills shapes.back().
  bool PixelsLine(const std::vector<std::string>& w) {
    double x, y;
    if (w.size() != 3 || !ParseNumber(w[1], &x) || !ParseNumber(w[2], &y)) {
      return Fail("usage: pixels X Y, then rows, then end");
    }
    if (onlySizes_.size() != 1 && picture_->sizes.size() > 1) {
      return Fail("\"pixels\" in an icon of several sizes needs \"at SIZE\" (one size) first");
    }
    Shape shape = NewShape(ShapeKind::Pixels);
    shape.numbers = {x, y};
    shape.onlySizes = {OutputSize()};
    shape.keys = keys_;
    picture_->shapes.push_back(shape);
    pixels_ = true;
    return true;
  }

  // Spaces and tabs at both ends are trimmed, and a blank line still counts as a row. Each row
  // starts at the block's X and at Y plus the rows already stored: for "pixels 2 3" in a 16 pixel
  // icon, the third row lies at y 5, and a 15 character row fails because 2 + 15 exceeds 16.
  bool PixelRow(const std::string& raw) {
    std::string row = raw;
    row.erase(0, row.find_first_not_of(" \t"));
    row.erase(row.find_last_not_of(" \t") + 1);
    Shape& shape = picture_->shapes.back();
    if (row == "end") {
      pixels_ = false;
      return true;
    }
    for (char c : row) {
      if (c == '.') continue;
      bool known = std::any_of(shape.keys.begin(), shape.keys.end(),
                               [c](const auto& key) { return key.first == c; });
      if (!known) return Fail(std::string("pixel character '") + c + "' has no \"key\"");
    }
    const int width = OutputSize();
    const int height = picture_->kind == PictureKind::Bitmap ? picture_->bitmapHeight : width;
    const int x = static_cast<int>(shape.numbers[0]);
    const int y = static_cast<int>(shape.numbers[1]) + static_cast<int>(shape.rows.size());
    if (x < 0 || y < 0 || x + static_cast<int>(row.size()) > width || y >= height) {
      return Fail("pixel row lies outside the " + std::to_string(width) + "x" +
                  std::to_string(height) + " image");
    }
    shape.rows.push_back(row);
    return true;
  }

  // A polygon's number count is what remains after the colour word and must be even and at least
  // 6: "polygon 0 0 8 0 4 8 red" has 7 words, so 6 numbers. "clear" erases only in one-colour
  // shapes; in a gradient it reaches Colour and fails, since no colour can be named "clear".
  bool ShapeLine(const ShapeSyntax& syntax, const std::vector<std::string>& w) {
    const int words = static_cast<int>(w.size()) - 1;
    const int numbers = syntax.numbers >= 0 ? syntax.numbers : words - syntax.colours;
    if (words != numbers + syntax.colours ||
        (syntax.numbers < 0 && (numbers < 6 || numbers % 2 != 0))) {
      return Fail(std::string("usage: ") + syntax.word + " " +
                  (syntax.numbers < 0 ? "X1 Y1 X2 Y2 X3 Y3 ..." : std::to_string(numbers) +
                                                                      " numbers") +
                  (syntax.colours == 2 ? " COLOUR COLOUR" : " COLOUR"));
    }
    Shape shape = NewShape(syntax.kind);
    for (int i = 1; i <= numbers; ++i) {
      double value;
      if (!ParseNumber(w[i], &value)) return Fail("\"" + w[i] + "\" is not a number");
      shape.numbers.push_back(value);
    }
    if (w[numbers + 1] == "clear" && syntax.colours == 1) {
      shape.erase = true;
    } else if (!Colour(w[numbers + 1], &shape.colour)) {
      return false;
    }
    if (syntax.colours == 2 && !Colour(w[numbers + 2], &shape.colour2)) return false;
    picture_->shapes.push_back(shape);
    return true;
  }

  // "#RRGGBB", "#RRGGBBAA", "none" or a name given by "colour".
  bool Colour(const std::string& word, Rgba* value) {
    // "none" is all zero, so fully transparent. Six hex digits leave alpha at 255 and eight set
    // it, so "#1E6FD980" has alpha 128. A word not starting with "#" must be a name defined on an
    // earlier line.
    if (word == "none") {
      *value = Rgba{};
      return true;
    }
    if (word[0] != '#') {
      auto it = names_.find(word);
      if (it == names_.end()) return Fail("unknown colour \"" + word + "\"");
      *value = it->second;
      return true;
    }
    if (word.size() != 7 && word.size() != 9) return Fail("colour \"" + word + "\" is not #RRGGBB[AA]");
    uint8_t channel[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < word.size(); i += 2, ++k) {
      int hi = HexDigit(word[i]), lo = HexDigit(word[i + 1]);
      if (hi < 0 || lo < 0) return Fail("colour \"" + word + "\" is not #RRGGBB[AA]");
      channel[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    *value = Rgba{channel[0], channel[1], channel[2], channel[3]};
    return true;
  }

  // Stamps the new shape with the "at" sizes in force and its source line for later messages.
  Shape NewShape(ShapeKind kind) const {
    Shape shape;
    shape.kind = kind;
    shape.onlySizes = onlySizes_;
    shape.line = lineNo_;
    return shape;
  }

  // The one size a "pixels" block is drawn at.
  int OutputSize() const {
    // An empty list gives the first size, which PixelsLine only allows when the picture has a
    // single size.
    return onlySizes_.empty() ? picture_->sizes.front() : onlySizes_.front();
  }

  PictureSource* picture_;
  SourceError* error_;
  // Counts lines from 1 and is raised before a line is handled, so Fail reports the line being
  // read.
  int lineNo_ = 0;
  bool haveKind_ = false;
  // True from a "pixels" line until its "end".
  bool pixels_ = false;
  // Output sizes from the last "at" line; empty means every size.
  std::vector<int> onlySizes_;
  std::map<std::string, Rgba> names_;
  // The ordered pixel keys, copied into each Pixels shape when its block opens.
  std::vector<std::pair<char, Rgba>> keys_;
};

}  // namespace

// Clearing first means nothing from an earlier use remains; *error is written only when false is
// returned.
bool ParsePicture(const std::string& text, PictureSource* picture, SourceError* error) {
  *picture = PictureSource{};
  Parser parser(picture, error);
  return parser.Run(text);
}

}  // namespace orv::picgen
