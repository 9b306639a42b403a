// The four region equations of the water and steam core in reduced variables, for the
// routines that dispatch on a region: the compressed liquid (liquidEq, a Gibbs function in
// theta and beta) and steam, dense fluid and hot steam (steamEq, denseEq and hotSteamEq,
// Helmholtz functions in theta and chi), each with the isotherm form of its pressure and
// properties.
#pragma once

#include "steam/dense_equation.hpp"
#include "steam/hot_steam_equation.hpp"
#include "steam/liquid_equation.hpp"
#include "steam/reduced_variables.hpp"
#include "steam/steam_equation.hpp"
