// Pressure difference over a vertical, uniformly heated evaporator tube panel in which water
// enters subcooled or wet and leaves as a steam-water mixture (twoPhaseDrop, declared in the
// public header).
#pragma once

#include "boilerfn/hydraulics.hpp"
