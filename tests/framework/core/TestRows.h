#pragma once
// Rows of table-driven tests are named: the name makes the test's name (rowName, for
// INSTANTIATE_TEST_SUITE_P) and is what failure messages print (each test file brings
// PrintTo into the namespace of its rows: `using testrows::PrintTo;`).

#include <ostream>
#include <string>

namespace testrows {

template <typename Row>
    requires requires(const Row &row) { row.name; }
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

inline constexpr auto rowName = [](const auto &info) { return std::string(info.param.name); };

} // namespace testrows
