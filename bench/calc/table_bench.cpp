// ns per row of the calculator's tables: a table's rows evaluated through the substitute host
// beside the same calls made directly (the cost of the evaluations themselves), for a cheap
// column, a call, a name defined over ranges, and a table of 10^7 rows printed to a null file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/options.hpp"
#include "calc/printer.hpp"
#include "calc/worksheet.hpp"
#include "subhost/subhost.h"

namespace boilerfn::calc {
namespace {

// The rows of a table: i = 0 .. rows - 1, and the liquid states at 13.5 MPa, 20 to 300 °C, of
// its column "h_tp(20 + i * step, 13.5)".
std::string rowRange(std::size_t rows) {
    return "i=0:" + std::to_string(rows - 1) + ":1";
}
double step(std::size_t rows) {
    return 280.0 / static_cast<double>(rows - 1);
}
std::string call(std::size_t rows) {
    char text[64];
    std::snprintf(text, sizeof text, "h_tp(20 + i * %.17g, 13.5)", step(rows));
    return text;
}

void perRow(benchmark::State& state, std::size_t rows) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    state.counters["ns/row"] =
        benchmark::Counter(static_cast<double>(state.iterations() * rows),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The rows of a table, each cell evaluated and discarded.
void table(benchmark::State& state, const std::string& column) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    Worksheet sheet;
    const LineResult plan = sheet.planTable({rowRange(rows), column});
    if (plan.kind != LineResult::table) {
        state.SkipWithError(plan.error.message.c_str());
        return;
    }
    for (auto _ : state)
        tabulate(plan.plan, [](const std::vector<double>& point, const std::vector<Cell>& cells) {
            benchmark::DoNotOptimize(point.data());
            benchmark::DoNotOptimize(cells[0].value.number);
            return true;
        });
    perRow(state, rows);
}

void BM_TableOfProduct(benchmark::State& state) {
    table(state, "i * 2 + 1");
}

void BM_TableOfCall(benchmark::State& state) {
    table(state, call(static_cast<std::size_t>(state.range(0))));
}

// The calls of BM_TableOfCall made directly through the host, as its cells make them.
void BM_DirectCalls(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const FunctionRecord* record = subhostFind("h_tp");
    const double dt = step(rows);
    for (auto _ : state)
        for (std::size_t i = 0; i < rows; ++i) {
            const ComplexScalar t{20.0 + static_cast<double>(i) * dt, 0.0};
            const ComplexScalar p{13.5, 0.0};
            const void* args[] = {&t, &p};
            ComplexScalar h{};
            benchmark::DoNotOptimize(subhostCall(record, &h, args));
            benchmark::DoNotOptimize(h.re);
        }
    perRow(state, rows);
}

// A name defined over a range of the worksheet, used twice in the column: one evaluation of
// it per row (the table's own range has one point).
void BM_TableOfFormula(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    Worksheet sheet;
    sheet.evaluate("i := 0 : " + std::to_string(rows - 1) + " : 1");
    sheet.evaluate("h := " + call(rows));
    const LineResult plan = sheet.planTable({"one=0:0:1", "h - h / 2"});
    for (auto _ : state)
        tabulate(plan.plan, [](const std::vector<double>&, const std::vector<Cell>& cells) {
            benchmark::DoNotOptimize(cells[0].value.number);
            return true;
        });
    perRow(state, rows);
}

// The whole printed table, aligned, written to a null file: numbers formatted per cell.
void BM_PrintedTable(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    std::FILE* null = std::fopen("/dev/null", "w");
    Options options;
    for (auto _ : state) {
        Worksheet sheet;
        const LineResult plan = sheet.planTable({rowRange(rows), call(rows)});
        Printer printer(options, null);
        printer.table(plan.plan);
    }
    std::fclose(null);
    perRow(state, rows);
}

BENCHMARK(BM_TableOfProduct)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableOfCall)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectCalls)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableOfFormula)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintedTable)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace boilerfn::calc

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (subhostLoad("libboilerfn.so") == 0) {
        std::fprintf(stderr, "cannot load libboilerfn.so\n");
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
