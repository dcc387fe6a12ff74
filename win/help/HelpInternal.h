// Shared between the help layer's files: the loaded document and the two windows.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/help/HelpDocument.h"

namespace orv::help {

std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// Reads the document beside the help file; nothing (after telling the user) when it
// cannot be read.
std::optional<HelpDocument> LoadDocument(HWND owner, const std::wstring& helpFile);

// The pixels per inch a help window opening at `screen` is laid out with (SetDpiSource).
int HelpDpiAt(POINT screen);

// The font of the help windows at `dpi`: the system's message font; bold for titles.
HFONT HelpFont(bool bold, int dpi);

// The help window: created once per process, brought to the front on later calls.
bool ShowHelpWindow(HelpDocument document, int topic, bool focusSearch);
void CloseHelpWindow();

// The pop-up: one at a time, closed by a click, a key or losing the focus.
bool ShowHelpPopup(HWND owner, const HelpTopic* topic, POINT at);
void CloseHelpPopup();

}  // namespace orv::help
