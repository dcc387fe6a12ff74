// DesignPreviewMeasure.exe: from a change of a design control to the preview having
// repainted, on a stand-in form (run by tools/measure.sh; docs/measurements.md keeps the
// figures). Prints the mean over 50 changes of each of three controls.
#include <windows.h>

#include <cstdio>
#include <string>

#include "configurator/pages/design/DesignPage.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/MemoryRegistry.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/configurator/pages/PageHost.h"

namespace {

using namespace orv;

// Selects an item as the user's choice does: the list tells its parent.
void Pick(forms::ComboBox& combo, int index) {
  combo.SetItemIndex(index);
  ::SendMessageW(combo.ParentHandle(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo.Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo.Handle()));
}

// Milliseconds that `change` and the preview's repaint after it take.
template <typename Change>
double Timed(HWND preview, Change change) {
  LARGE_INTEGER freq, t0, t1;
  ::QueryPerformanceFrequency(&freq);
  ::QueryPerformanceCounter(&t0);
  change();
  ::UpdateWindow(preview);
  ::QueryPerformanceCounter(&t1);
  return 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(freq.QuadPart);
}

}  // namespace

int main() {
  store::MemoryRegTree registry;
  settings::TEstablishCfgCtrl model{registry.Opener()};
  configurator::pagetest::PageHost host;
  auto& page = host.form->Own<configurator::DesignPage>();
  if (!page.Build(*host.sheet)) {
    std::printf("the design page could not be made\n");
    return 1;
  }
  host.Show();
  page.Load(model);
  page.Shown();
  test::PumpQueued();

  HWND preview = page.PanelDsnPreview().Handle();
  constexpr int kRounds = 50;
  double styleMs = 0, smoothMs = 0, sizeMs = 0;
  for (int i = 0; i < kRounds; ++i) {
    styleMs += Timed(preview, [&] { Pick(page.ComboDsnStyle(), i % 4); });
    smoothMs += Timed(preview, [&] { page.EditDsnGraSmooth().SetText(std::to_wstring(1 + (i * 37) % 255)); });
    sizeMs += Timed(preview, [&] { page.EditDsnFontSize().SetText(std::to_wstring(8 + i % 20)); });
  }
  std::printf("preview repaint after a change, mean of %d: style %.2f ms, smoothness %.2f ms, font size %.2f ms\n",
              kRounds, styleMs / kRounds, smoothMs / kRounds, sizeMs / kRounds);
  return 0;
}
