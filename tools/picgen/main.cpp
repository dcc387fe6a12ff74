// orv-picgen: turns a picture's text form into the .ico or .bmp file that the resource
// compiler takes.
//   orv-picgen [--scale PERCENT] INPUT.pic OUTPUT.ico|OUTPUT.bmp
// --scale draws a bitmap at one of the display scales its "scales" line names.
// A problem in the text is reported as "INPUT:LINE: message" and ends with exit code 1.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/picgen/PictureFiles.h"
#include "tools/picgen/PictureSource.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  int percent = 100;
  if (argc == 5 && std::string(argv[1]) == "--scale") {
    percent = std::atoi(argv[2]);
    argv += 2;
    argc -= 2;
  }
  if (argc != 3) {
    std::cerr << "usage: orv-picgen [--scale PERCENT] INPUT.pic OUTPUT.ico|OUTPUT.bmp\n";
    return 2;
  }
  const std::string input = argv[1], output = argv[2];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();

  orv::picgen::PictureSource picture;
  orv::picgen::SourceError error;
  if (!orv::picgen::ParsePicture(text.str(), &picture, &error)) {
    std::cerr << input << ":" << error.line << ": " << error.message << "\n";
    return 1;
  }
  const bool icon = picture.kind == orv::picgen::PictureKind::Icon;
  if (!EndsWith(output, icon ? ".ico" : ".bmp")) {
    std::cerr << input << ": is " << (icon ? "an icon" : "a bitmap") << ", so the output must end in "
              << (icon ? ".ico" : ".bmp") << "\n";
    return 1;
  }
  if (percent != 100 && (icon || std::count(picture.scales.begin(), picture.scales.end(), percent) == 0)) {
    std::cerr << input << ": has no scale " << percent << " (its \"scales\" line names them)\n";
    return 1;
  }
  std::vector<uint8_t> bytes = orv::picgen::PictureFile(picture, percent);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << output << ": cannot be written\n";
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
