// The batch adapters of the water and steam rows against the rows' adapters called one at a
// time: every status and every result the same to the bit, on calls inside and outside the
// argument ranges, NaN among them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "host/batch_adapter.hpp"
#include "host/catalogue.hpp"

namespace boilerfn::host {
namespace {

TEST(BatchAdapters, GiveTheAdaptersStatusesAndBits) {
    std::mt19937_64 random(22);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int rowsWithBatch = 0;
    forEachRegistered(Edition::current, [&](const CatalogueRow& row, const FunctionRecord& record) {
        const BatchAdapter batch = batchAdapterOf(row);
        if (batch == nullptr)
            return;
        ++rowsWithBatch;
        const std::size_t arity = record.argCount;
        constexpr std::size_t n = 777;
        std::vector<std::vector<double>> args(arity, std::vector<double>(n));
        for (std::size_t a = 0; a < arity; ++a) {
            const Range range = row.args[a].range;
            // Mostly inside the checked range (the whole span of boiler practice where the
            // argument is unchecked), some beyond either bound, some NaN.
            const double lo = range.code != 0 ? range.lo : 0.0;
            const double hi = range.code != 0 ? range.hi : 4000.0;
            for (double& x : args[a]) {
                const double u = unit(random);
                x = u < 0.05   ? std::numeric_limits<double>::quiet_NaN()
                    : u < 0.1  ? lo - 1.0
                    : u < 0.15 ? hi * 1.5
                               : lo + (hi - lo) * unit(random);
            }
        }
        std::vector<const double*> columns;
        for (const auto& column : args)
            columns.push_back(column.data());
        std::vector<double> out(n);
        std::vector<std::int32_t> status(n);
        batch(row, columns.data(), n, out.data(), status.data());
        for (std::size_t i = 0; i < n; ++i) {
            ComplexScalar records[kMaxUserFunctionArguments];
            const void* pointers[kMaxUserFunctionArguments] = {};
            for (std::size_t a = 0; a < arity; ++a) {
                records[a] = {args[a][i], 0.0};
                pointers[a] = &records[a];
            }
            ComplexScalar result{std::numeric_limits<double>::quiet_NaN(), 0.0};
            const std::int32_t code = callUserFunction(record, &result, pointers);
            const double expected =
                code == 0 ? result.re : std::numeric_limits<double>::quiet_NaN();
            ASSERT_EQ(status[i], code) << row.record.name << " call " << i;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(out[i]), std::bit_cast<std::uint64_t>(expected))
                << row.record.name << " call " << i << ": " << out[i] << " against " << expected;
        }
    });
    EXPECT_EQ(rowsWithBatch, 32); // every water and steam row
}

} // namespace
} // namespace boilerfn::host
