#include "platform/sim/memory_tray.hpp"

// Linux has no notification area the program uses: the tray lives in memory, where its
// state can be seen and its handlers driven.
std::shared_ptr<TrayArea> make_tray_area() { return std::make_shared<MemoryTrayArea>(); }
