// Mean temperature differences between the hot stream (flue gas, inlet tsp1, outlet tsp2)
// and the heated stream (inlet t1, outlet t2) of a heat exchanger, and the correction factor
// of cross flow (declared in the public header). Temperatures in °C; the differences they
// give are in K.
#pragma once

#include "boilerfn/heat.hpp"
