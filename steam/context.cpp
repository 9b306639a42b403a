#include "steam/context.hpp"

#include "steam/region_bounds.hpp"

namespace boilerfn {

KeptStates::State* KeptStates::find(double theta) {
    for (int i = 0; i < count_; ++i)
        if (states_[i].theta == theta)
            return &states_[i];
    return nullptr;
}

KeptStates::State& KeptStates::keep(double theta, TpRegion region) {
    State& state = states_[next_];
    state = {theta, region, std::nullopt};
    next_ = (next_ + 1) % kKept;
    count_ = count_ < kKept ? count_ + 1 : kKept;
    return state;
}

const SteamIsotherm& Context::steam() {
    if (!steam_)
        steam_ = steamIsotherm(theta_);
    return *steam_;
}

const DenseIsotherm& Context::dense() {
    if (!dense_)
        dense_ = denseIsotherm(theta_);
    return *dense_;
}

const HotIsotherm& Context::hot() {
    if (!hot_)
        hot_ = hotIsotherm(theta_);
    return *hot_;
}

double Context::isochorePressure() {
    if (!isochorePressure_)
        isochorePressure_ = steamPressure(steam(), kChiIso);
    return *isochorePressure_;
}

} // namespace boilerfn
