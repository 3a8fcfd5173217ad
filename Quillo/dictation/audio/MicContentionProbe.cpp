/*
 * Compares who is recording at the key press with who is recording shortly afterwards. probe takes
 * a baseline on the queue, and two delayed checks add newcomers to accumulated_. After the second,
 * conclude names them and posts the result back to the scheduler. The queue is serial, so the
 * baseline is in place before a check of the same probe runs, and the process lookups stay off the
 * caller's thread.
 */
#include "dictation/audio/MicContentionProbe.h"

#include "platform/AudioSystem.h"
#include "platform/Workspace.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace quillo {
namespace {

// Two looks catch both a program that records only briefly and one that is slow to start.
constexpr auto firstCheckDelay = 600ms;
constexpr auto lastCheckDelay = 1600ms;

} // namespace

MicContentionProbe::MicContentionProbe(Scheduler& scheduler, AudioSystem& audio, Workspace& workspace)
    : scheduler_(scheduler),
      audio_(audio),
      workspace_(workspace),
      queue_(scheduler.makeQueue("com.tarnwick.quillo.mic-probe")) {}

void MicContentionProbe::probe(HotkeyChoice hotkey) {
    const auto generation = ++generation_;
    queue_->async([this] {
        baseline_ = snapshot();
        accumulated_.clear();
    });
    firstCheck_ = scheduler_.after(firstCheckDelay, [this] { queue_->async([this] { check(); }); });
    lastCheck_ = scheduler_.after(lastCheckDelay, [this, hotkey, generation] {
        queue_->async([this, hotkey, generation] {
            check();
            conclude(hotkey, generation);
        });
    });
}

void MicContentionProbe::check() {
    if (!baseline_)
        return;
    // Both sets are sorted, as set_difference requires. A baseline of 10 and 20 against a current
    // 20 and 30 adds 30; that 10 has stopped does not matter. A failed snapshot drops the
    // baseline, which silences the whole probe rather than letting it judge from half the
    // evidence.
    if (const auto current = snapshot())
        std::ranges::set_difference(*current, *baseline_, std::inserter(accumulated_, accumulated_.end()));
    else
        baseline_.reset();
}

void MicContentionProbe::conclude(HotkeyChoice hotkey, std::int64_t generation) {
    if (!baseline_ || (accumulated_.empty() && !baseline_->empty()))
        return;
    // The names are looked up here, on the queue, and travel with the call, so the posted function
    // never touches accumulated_.
    scheduler_.post(lifetime_.guard([this, hotkey, generation, processes = describe(accumulated_)] {
        // Compared only now because probe changes generation_ outside the queue, and a new probe
        // may have begun while this result was waiting.
        if (generation == generation_ && onResult)
            onResult(hotkey, processes);
    }));
}

std::optional<MicContentionProbe::ProcessSet> MicContentionProbe::snapshot() const {
    const auto recording = audio_.recordingProcesses();
    if (!recording)
        return std::nullopt;
    ProcessSet others;
    for (const ProcessID pid : *recording) {
        if (pid == QCoreApplication::applicationPid())
            continue;
        // A process whose name cannot be read is left out, as it cannot be told apart from a
        // system one.
        if (const auto command = workspace_.processName(pid); command && !isSystemProcess(pid, *command))
            others.insert(pid);
    }
    return others;
}

bool MicContentionProbe::isSystemProcess(ProcessID pid, const QString& command) const {
    static const QStringList daemons{"coreaudiod", "audiomxd", "corespeechd", "avconferenced"};
    if (daemons.contains(command))
        return true;
    const auto application = workspace_.application(pid);
    return application && application->identifier.startsWith("com.apple.");
}

ConflictingProcesses MicContentionProbe::describe(const ProcessSet& processes) const {
    ConflictingProcesses described;
    for (const ProcessID pid : processes) {
        const auto command = workspace_.processName(pid);
        if (!command)
            continue;
        const auto application = workspace_.application(pid);
        const bool hasName = application && !application->name.isEmpty();
        // Prefers the application's name, then the program's, and falls back on the command, which
        // is known to exist here.
        const QString name = hasName ? application->name : workspace_.programName(pid).value_or(*command);
        described.push_back({pid, name, *command});
    }
    // The set is ordered by process ID, so the order by name has to be made here.
    std::ranges::sort(described, std::less(), &ConflictingProcess::name);
    return described;
}

} // namespace quillo
