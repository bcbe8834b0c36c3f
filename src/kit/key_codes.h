#pragma once
// Keys as the program knows them: Windows virtual-key codes and the key names of key tables.

#include "kit/form_registry.h"

#include <QKeyEvent>
#include <string_view>
#include <vector>

namespace kit {

// 13 Enter, 9 Tab, 27 Escape, 65-90 letters, 48-57 digits, 112-123 F1-F12 ...; 0 for a key
// the program has no code for (a modifier alone, for one).
int VirtualKeyOf(const QKeyEvent& event);

// "ESC,1000|%F1,1105|F4,1520": a key name with "%" (Alt), "^" (Ctrl) or "+" (Shift) before
// it, a comma and a command number, the pairs joined by "|". Pairs that cannot be read are
// left out.
std::vector<AccelKey> ParseKeyTable(std::string_view table);

} // namespace kit
