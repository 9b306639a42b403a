#include "host/catalogue.hpp"

namespace boilerfn::host {

const Edition builtEdition = Edition::legacy;

} // namespace boilerfn::host
