#pragma once
// A visitor made of lambdas, one per alternative of a variant (elements, primitives,
// commands): std::visit(Overloaded{[](const TextRun &) {...}, ...}, item).

namespace velta::framework::report::detail {

template<class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace velta::framework::report::detail
