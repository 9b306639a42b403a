// Error-message table of the library: status k (1 to 15) selects entry k - 1.
#pragma once

#include <cstdint>

namespace boilerfn {

inline constexpr std::int32_t kErrorCount = 15;

// Status codes that adapters return.
enum ErrorCode : std::int32_t {
    kSuccess = 0,
    kSaturationTemperatureRange = 1, // 0.01 to 374.12 °C
    kSaturationPressureRange = 2,    // 0.0006112 to 22.115 MPa
    kResultArrayRefused = 2,         // the host allocated no result array (same code)
    kTemperatureRange = 3,           // 0.01 to 800 °C
    kPressureRange = 4,              // 0.0006112 to 100 MPa
    kRatioBelowOne = 11,             // cross flow with R <= 1 needs P <= 1
    kRatioAboveOne = 12,             // cross flow with R > 1 needs P <= 1/R
};

// The table as handed to the host (the host's interface takes non-const pointers).
extern char* errorMessages[kErrorCount];

} // namespace boilerfn
