#pragma once

#include "Offscreen.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <type_traits>

// The main function of a Google Benchmark program whose benchmarks need a Qt application of type
// `Application` (QCoreApplication, or QGuiApplication for documents drawn without a display).
template <typename Application> int runBenchmarks(int argc, char** argv)
{
    if constexpr (!std::is_same_v<Application, QCoreApplication>)
        offscreenUnlessChosen();
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
