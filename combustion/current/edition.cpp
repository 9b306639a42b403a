#include "host/catalogue.hpp"

namespace boilerfn::host {

const Edition builtEdition = Edition::current;

} // namespace boilerfn::host
