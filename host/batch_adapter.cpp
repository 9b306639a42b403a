#include "host/batch_adapter.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "boilerfn/steam_batch.hpp"
#include "host/errors.hpp"
#include "numeric/numeric.hpp"

namespace boilerfn::host {
namespace {

// Calls are checked, scaled and evaluated in blocks of this many.
constexpr std::size_t kBlock = 512;

template <class Form, std::size_t... a>
void evaluate(Form form, const std::array<std::array<double, kBlock>, sizeof...(a)>& x,
              std::size_t n, double* out, std::index_sequence<a...>) {
    form(std::span<const double>(x[a].data(), n)..., std::span<double>(out, n));
}

template <std::size_t arity, auto form>
void adapter(const CatalogueRow& row, const double* const* args, std::size_t n, double* out,
             std::int32_t* status) {
    std::array<std::array<double, kBlock>, arity> scaled;
    for (std::size_t first = 0; first < n; first += kBlock) {
        const std::size_t count = std::min(kBlock, n - first);
        for (std::size_t i = 0; i < count; ++i) {
            std::int32_t code = kSuccess;
            for (std::size_t a = 0; a < arity; ++a) {
                const ArgumentInfo& argument = row.args[a];
                const double x = args[a][first + i];
                if (code == kSuccess && argument.range.code != kSuccess &&
                    argument.range.rejects(x))
                    code = argument.range.code;
                scaled[a][i] = x * argument.factor;
            }
            status[first + i] = code;
        }
        evaluate(form, scaled, count, out + first, std::make_index_sequence<arity>());
        for (std::size_t i = 0; i < count; ++i)
            out[first + i] =
                status[first + i] == kSuccess ? out[first + i] * row.resultFactor : kUndefined;
    }
}

struct BatchRow {
    const char* routine;
    BatchAdapter adapter;
};

constexpr BatchRow kBatchRows[] = {
    {          "boilerfn::satPressure", &adapter<1,           batch::satPressure>},
    {       "boilerfn::satTemperature", &adapter<1,        batch::satTemperature>},
    {      "boilerfn::satLiquidVolume", &adapter<1,       batch::satLiquidVolume>},
    {      "boilerfn::satVapourVolume", &adapter<1,       batch::satVapourVolume>},
    {    "boilerfn::satLiquidEnthalpy", &adapter<1,     batch::satLiquidEnthalpy>},
    {    "boilerfn::satVapourEnthalpy", &adapter<1,     batch::satVapourEnthalpy>},
    {     "boilerfn::satLiquidEntropy", &adapter<1,      batch::satLiquidEntropy>},
    {     "boilerfn::satVapourEntropy", &adapter<1,      batch::satVapourEntropy>},
    {          "boilerfn::satLiquidCp", &adapter<1,           batch::satLiquidCp>},
    {          "boilerfn::satVapourCp", &adapter<1,           batch::satVapourCp>},
    {   "boilerfn::satLiquidViscosity", &adapter<1,    batch::satLiquidViscosity>},
    {   "boilerfn::satVapourViscosity", &adapter<1,    batch::satVapourViscosity>},
    {"boilerfn::satLiquidConductivity", &adapter<1, batch::satLiquidConductivity>},
    {"boilerfn::satVapourConductivity", &adapter<1, batch::satVapourConductivity>},
    {             "boilerfn::volumeTP", &adapter<2,              batch::volumeTP>},
    {           "boilerfn::enthalpyTP", &adapter<2,            batch::enthalpyTP>},
    {            "boilerfn::entropyTP", &adapter<2,             batch::entropyTP>},
    {                 "boilerfn::cpTP", &adapter<2,                  batch::cpTP>},
    {        "boilerfn::temperaturePS", &adapter<2,         batch::temperaturePS>},
    {           "boilerfn::enthalpyPS", &adapter<2,            batch::enthalpyPS>},
    {             "boilerfn::volumePS", &adapter<2,              batch::volumePS>},
    {            "boilerfn::drynessPS", &adapter<2,             batch::drynessPS>},
    {        "boilerfn::temperaturePH", &adapter<2,         batch::temperaturePH>},
    {            "boilerfn::entropyPH", &adapter<2,             batch::entropyPH>},
    {             "boilerfn::volumePH", &adapter<2,              batch::volumePH>},
    {            "boilerfn::drynessPH", &adapter<2,             batch::drynessPH>},
    {           "boilerfn::pressureTV", &adapter<2,            batch::pressureTV>},
    {            "boilerfn::entropyTV", &adapter<2,             batch::entropyTV>},
    {           "boilerfn::enthalpyTV", &adapter<2,            batch::enthalpyTV>},
    {          "boilerfn::viscosityTP", &adapter<2,           batch::viscosityTP>},
    {       "boilerfn::conductivityTP", &adapter<2,        batch::conductivityTP>},
    {          "boilerfn::viscosityPH", &adapter<2,           batch::viscosityPH>},
};

} // namespace

BatchAdapter batchAdapterOf(const CatalogueRow& row) {
    if (row.resultColumns != 0 || row.routine == nullptr)
        return nullptr;
    for (const BatchRow& b : kBatchRows)
        if (std::strcmp(b.routine, row.routine) == 0)
            return b.adapter;
    return nullptr;
}

} // namespace boilerfn::host
