// Opening a file as a user does: from starting the program with the file on its
// command line to the end of its first paint of the map once the file has been
// read, beside the plain fread + strtod loop over the same file. Every run
// starts a fresh process, on the offscreen platform, the program's runs and the
// plain loop's taking turns; the run of each with the best elapsed time makes
// the figure. Usage: daltrix-bench-open FILE NAME [RUNS]; prints
// "NAME: X ms, baseline Y ms, ratio R", and the processor times of those runs
// on the error stream.
#include <QApplication>
#include <QEvent>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/frame/DaltrixApp.h"
#include "bench/BenchmarkRun.h"
#include "bench/FreshProcessRuns.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/FreadStrtodLoop.h"
#include "view/DaltrixView.h"

namespace {

// The plain loop's time is its read alone, without the start of its process.
int RunBaseline(const char* path)
{
    return ReportTimesOf([path] { return FreadStrtodLoop(path).count != 0; });
}

// The application as main() runs it, with a look at every event it handles: the
// first paint of the map once the document holds the file ends the run, with
// the times since the process started. The paints of what had been read until
// then are told on the error stream, for what they add to the open.
class WatchedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const auto* view = event->type() == QEvent::Paint ? qobject_cast<CDaltrixView*>(receiver) : nullptr;
        if (view == nullptr)
            return QApplication::notify(receiver, event);
        const double paintStarted = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const bool handled = QApplication::notify(receiver, event);
        if (view->GetDocument()->GetPathName().empty()) {
            ++m_readPaints;
            m_readPaintTime += Seconds(CLOCK_PROCESS_CPUTIME_ID) - paintStarted;
            return handled;
        }
        ReportRunTime({Seconds(CLOCK_PROCESS_CPUTIME_ID), SecondsSinceStarted()});
        std::fprintf(stderr, "program  %d paints during the read, %.1f ms processor time\n", m_readPaints,
                     m_readPaintTime * 1e3);
        // What comes after the paint is no part of opening.
        std::_Exit(0);
    }

private:
    int m_readPaints = 0;
    double m_readPaintTime = 0.0;
};

int RunProgram(const char* path)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "daltrix";
    char* argv[] = {name, nullptr};
    int argc = 1;
    WatchedApplication application(argc, argv);
    CDaltrixApp app({name, path});
    app.Run();
    std::fputs("daltrix-bench-open: the program ended without painting the file\n", stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--program") == 0)
        return RunProgram(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--baseline") == 0)
        return RunBaseline(argv[2]);
    const int runs = RunsAskedFor(argc, argv, "daltrix-bench-open");
    if (runs == 0)
        return 2;
    const char* path = argv[1];

    std::vector<std::vector<RunTime>> times;
    if (!RunWaysInTurn({{"program", {"--program", path}}, {"baseline", {"--baseline", path}}}, runs, times))
        return 1;
    const std::array<RunTime, 2> best = BestRunsOfTwoWays(argv[2], times);
    PrintFigure(argv[2], best[0].elapsed * 1e3, best[1].elapsed * 1e3, "ms");
    return 0;
}
