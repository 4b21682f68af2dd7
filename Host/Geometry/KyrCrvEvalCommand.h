// What an evaluation of a curve computes: the point only, or the point and the first derivative.
#pragma once

class KyrCrvEvalCommand {
public:
    static const KyrCrvEvalCommand EvalPoint;
    static const KyrCrvEvalCommand EvalUpToFirstDerivative;

    int GetOrder() const { return _order; }

private:
    explicit constexpr KyrCrvEvalCommand(int order) : _order(order) {}
    int _order;
};
