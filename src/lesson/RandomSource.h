#pragma once

#include <QRandomGenerator>

// The draws of a test: which question comes next, how answers are mixed. A test replaces it by a
// scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A real number in [0, 1).
    virtual double real() = 0;
    // An integer in [0, n) for n >= 1, and 0 for n <= 0.
    virtual int integer(int n) = 0;
    // A new seed at every test start.
    virtual void reseed() = 0;
};

class SystemRandomSource final : public RandomSource {
public:
    double real() override { return m_generator.generateDouble(); }
    int integer(int n) override { return n <= 0 ? 0 : int(m_generator.bounded(quint32(n))); }
    void reseed() override { m_generator.seed(QRandomGenerator::system()->generate()); }

private:
    QRandomGenerator m_generator{QRandomGenerator::system()->generate()};
};
