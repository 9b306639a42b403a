// Transport properties of air and of a flue gas of fixed reference composition, and the
// factors that correct the flue-gas properties for an actual water-vapour volume fraction:
// the routines declared under "Transport properties" in the public header.
#pragma once

#include "boilerfn/gas.hpp"
