// The machine the program finds on Linux when no world file is named: a plausible desktop
// where every page has something to show.
#pragma once
#include "platform/sim/world.hpp"

SimMachine plausible_desktop();
