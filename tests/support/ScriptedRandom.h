#pragma once

#include "lesson/RandomSource.h"

#include <QList>

// Draws given beforehand, in order; records the ranges asked for, so a test can check that the
// draws happen in the order and ranges the rules give.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> draws = {}) : m_draws(std::move(draws)) {}

    void thenDraw(double value) { m_draws.append(value); }

    double real() override
    {
        asked.append(-1);
        return next();
    }
    // Integers are drawn as `value` itself: the scripted value must lie in [0, n).
    int integer(int n) override
    {
        asked.append(n);
        return n <= 0 ? 0 : int(next());
    }
    void reseed() override { ++reseeds; }

    QList<int> asked; // -1 for a real number, else the n of an integer draw
    int reseeds = 0;
    qsizetype unused() const { return m_draws.size(); }

private:
    double next() { return m_draws.isEmpty() ? 0.0 : m_draws.takeFirst(); }

    QList<double> m_draws;
};
