/*
 * Turns the old viewer's help commands into this program's own help. Each command rereads the
 * document beside the help file, looks up the topic for the context number, and hands it to the
 * help window or the pop-up. The file also holds what those two windows share: UTF-8 conversion,
 * the scale a help window opens at (from the DpiSource when one is set, else the monitor's), and a
 * cache of the message font per scale and weight.
 */
#include "win/help/Help.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "win/base/Handles.h"
#include "win/base/MonitorDpi.h"

#include "win/help/HelpInternal.h"

namespace orv::help {
namespace {

constexpr wchar_t kDocumentSuffix[] = L".help.txt";
constexpr wchar_t kMessageCaption[] = L"ヘルプ";
// Below the pointer by about a cursor's height, designed at 96 pixels per inch.
constexpr int kBelowPointer = 16;

// Null until SetDpiSource names a source; HelpDpiAt then asks the monitor.
DpiSource dpiSource = nullptr;

}  // namespace

std::wstring WideFromUtf8(const std::string& text) {
  if (text.empty()) return {};
  // The first call only measures the UTF-16 length; the second fills a buffer of exactly that
  // size.
  int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
  return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
  if (text.empty()) return {};
  int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
  return narrow;
}

std::wstring DocumentPathFor(const std::wstring& helpFile) {
  // Without a '>' the find gives npos, and the whole string is kept.
  std::wstring path = helpFile.substr(0, helpFile.find(L'>'));
  size_t slash = path.find_last_of(L"\\/");
  size_t dot = path.find_last_of(L'.');
  // Only a dot after the last slash counts as an extension: "C:\my.dir\Orvan" keeps its name and
  // becomes "C:\my.dir\Orvan.help.txt".
  if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) path.resize(dot);
  return path + kDocumentSuffix;
}

std::optional<HelpDocument> LoadDocument(HWND owner, const std::wstring& helpFile) {
  const std::wstring path = DocumentPathFor(helpFile);
  std::ifstream in(path.c_str(), std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  // A file that cannot be opened and an empty file both end here, with the warning and no
  // document.
  if (!in || text.str().empty()) {
    std::wstring message = L"ヘルプファイルが見つかりません。\r\n\r\n" + path;
    ::MessageBoxW(owner, message.c_str(), kMessageCaption, MB_OK | MB_ICONWARNING);
    return std::nullopt;
  }
  return HelpDocument::Parse(text.str());
}

void SetDpiSource(DpiSource source) { dpiSource = source; }

int HelpDpiAt(POINT screen) {
  const int dpi = dpiSource ? dpiSource(screen) : orv::win::MonitorDpiAt(screen);
  // A source that answers zero or less falls back to 96.
  return dpi > 0 ? dpi : 96;
}

HFONT HelpFont(bool bold, int dpi) {
  // One pair per scale met, kept for the life of the program (there are a handful at most).
  struct Made {
    int dpi;
    bool bold;
    orv::win::UniqueFont font;
  };
  // Entries are keyed by scale and weight; the returned handle stays owned by this vector for the
  // rest of the program.
  static std::vector<Made> fonts;
  for (const Made& made : fonts) {
    if (made.dpi == dpi && made.bold == bold) return made.font.get();
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // The scaling below turns a message font height of -12, from a system that started at 96, into
  // -18 at dpi 144.
  LOGFONTW lf = metrics.lfMessageFont;
  // The system gives its message font at the scale it started with.
  lf.lfHeight = ::MulDiv(lf.lfHeight, dpi, orv::win::SystemDpi());
  if (bold) lf.lfWeight = FW_BOLD;
  fonts.push_back(Made{dpi, bold, orv::win::UniqueFont(::CreateFontIndirectW(&lf))});
  return fonts.back().font.get();
}

bool HelpCommand(HWND owner, const std::wstring& helpFile, UINT command, ULONG_PTR data) {
  if (command == HELP_QUIT) {
    CloseHelpPopup();
    CloseHelpWindow();
    return true;
  }
  if (command != HELP_CONTENTS && command != HELP_CONTEXT && command != HELP_FINDER &&
      command != HELP_CONTEXTPOPUP) {
    return false;
  }
  std::optional<HelpDocument> document = LoadDocument(owner, helpFile);
  if (!document) return false;
  // HELP_FINDER opens at context 0 whatever data holds.
  const unsigned context = command == HELP_FINDER ? 0 : static_cast<unsigned>(data);
  const int topic = document->FindContext(context);
  if (command == HELP_CONTEXTPOPUP) {
    POINT at{};
    ::GetCursorPos(&at);
    // At 144 pixels per inch the pop-up starts 24 pixels below the pointer.
    at.y += orv::win::ScaledFor(kBelowPointer, HelpDpiAt(at));
    const HelpTopic* found = topic >= 0 ? &document->Topics()[topic] : nullptr;
    // An unknown context still shows the pop-up with its no-topic text, but the result is false.
    return ShowHelpPopup(owner, found, at) && found;
  }
  // HELP_CONTENTS with an unknown number goes on with topic -1, which FillList turns into the
  // first row; HELP_CONTEXT gives up instead.
  if (command == HELP_CONTEXT && topic < 0) return false;
  return ShowHelpWindow(std::move(*document), topic, command == HELP_FINDER);
}

bool ShowControlHelp(HWND control, const std::wstring& helpFile, unsigned context) {
  std::optional<HelpDocument> document = LoadDocument(control, helpFile);
  if (!document) return false;
  RECT rect{};
  ::GetWindowRect(control, &rect);
  const int topic = document->FindContext(context);
  const HelpTopic* found = topic >= 0 ? &document->Topics()[topic] : nullptr;
  // The pop-up hangs from the control's lower left corner, 2 design pixels down (4 at 192), and is
  // owned by the control's top-level window.
  const int gap = orv::win::ScaledFor(2, HelpDpiAt(POINT{rect.left, rect.bottom}));
  return ShowHelpPopup(::GetAncestor(control, GA_ROOT), found,
                       POINT{rect.left, rect.bottom + gap}) &&
         found;
}

}  // namespace orv::help
