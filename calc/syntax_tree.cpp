#include "calc/syntax_tree.hpp"

#include <type_traits>

namespace boilerfn::calc::syntax {
namespace {

// Visits every node of a tree, each before the nodes below it: visit(node) for the node of
// every expression, as const or not as the tree is.
template <class Tree, class Visit> void walk(Tree* tree, Visit& visit) {
    if (tree == nullptr)
        return;
    std::visit(
        [&](auto& node) {
            visit(node);
            using Node = std::remove_cvref_t<decltype(node)>;
            const auto below = [&](const ExprPtr& child) {
                walk(static_cast<Tree*>(child.get()), visit); // as const as the tree
            };
            const auto items = [&](auto& list) {
                for (auto& item : list)
                    below(item.expr);
            };
            if constexpr (std::is_same_v<Node, Sign>) {
                below(node.operand);
            } else if constexpr (std::is_same_v<Node, Chain>) {
                below(node.first);
                for (auto& op : node.rest)
                    below(op.operand);
            } else if constexpr (std::is_same_v<Node, Power>) {
                below(node.base);
                below(node.exponent);
            } else if constexpr (std::is_same_v<Node, Indexed>) {
                below(node.target);
                for (auto& index : node.indices)
                    items(index.items);
            } else if constexpr (std::is_same_v<Node, Group>) {
                below(node.inner);
            } else if constexpr (std::is_same_v<Node, Call>) {
                items(node.args);
            } else if constexpr (std::is_same_v<Node, Array>) {
                for (auto& row : node.rows)
                    items(row);
            }
        },
        tree->node);
}

// A visitor of the nodes of one type.
template <class Node, class F> struct Only {
    F& f;
    void operator()(Node& node) const { f(node); }
    template <class Other> void operator()(Other&) const {}
};

} // namespace

void forEachName(const Expr* tree, const std::function<void(const Name&)>& visit) {
    Only<const Name, const std::function<void(const Name&)>> only{visit};
    walk(tree, only);
}

void forEachName(Expr* tree, const std::function<void(Name&)>& visit) {
    Only<Name, const std::function<void(Name&)>> only{visit};
    walk(tree, only);
}

void forEachCall(const Expr* tree, const std::function<void(const Call&)>& visit) {
    Only<const Call, const std::function<void(const Call&)>> only{visit};
    walk(tree, only);
}

} // namespace boilerfn::calc::syntax
