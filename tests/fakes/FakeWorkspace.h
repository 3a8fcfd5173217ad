/*
 * Models the running applications and the one in front, as a list and an optional that a test
 * changes through bringToFront and quit. Both update the state before they send the matching
 * signal, so listeners that query the workspace see the new state. What the code under test asks
 * for is only recorded: activating a process does not bring it to the front, and asking it to quit
 * does not end it, until the test does so.
 */
#pragma once

#include "platform/Workspace.h"

#include <map>

namespace quillo::test {

/// Starts with a text editor in front.
class FakeWorkspace final : public Workspace {
public:
    static inline const RunningApplication editor{4001, "org.example.editor", "Editor"};

    std::optional<RunningApplication> frontApplication() override { return front; }
    std::vector<RunningApplication> runningApplications() override { return applications; }
    std::vector<ProcessID> windowOwners() override { return onScreen; }

    std::optional<QString> processName(ProcessID pid) override {
        // Checked first because operator[] would add an empty name for an unknown process.
        return processNames.contains(pid) ? std::optional(processNames[pid]) : std::nullopt;
    }

    /// The process's name unless `programNames` has a longer one.
    std::optional<QString> programName(ProcessID pid) override {
        return programNames.contains(pid) ? std::optional(programNames[pid]) : processName(pid);
    }

    void activate(ProcessID pid) override { activated.push_back(pid); }
    void requestQuit(ProcessID pid) override { askedToQuit.push_back(pid); }
    void hideOtherApplications() override { othersHidden = true; }
    void unhideAllApplications() override { othersHidden = false; }

    /// Launches the application first if it is not running.
    void bringToFront(const RunningApplication& running) {
        if (!application(running.pid)) {
            applications.push_back(running);
            // At this point the application is in the list but not yet in front; the activation
            // follows as a second signal, also for one that was already running.
            applicationLaunched.send(running);
        }
        front = running;
        applicationActivated.send(running);
    }

    void quit(const RunningApplication& running) {
        std::erase(applications, running);
        // Only this name goes. An entry in programNames or onScreen outlives the application until
        // the test removes it.
        processNames.erase(running.pid);
        // No other application moves up, so nothing is in front until the next bringToFront.
        if (front == running)
            front.reset();
        applicationTerminated.send(running);
    }

    std::optional<RunningApplication> front = editor;
    std::vector<RunningApplication> applications{editor};
    std::vector<ProcessID> onScreen;
    std::map<ProcessID, QString> processNames;
    std::map<ProcessID, QString> programNames;

    std::vector<ProcessID> activated;
    std::vector<ProcessID> askedToQuit;
    bool othersHidden = false;
};

} // namespace quillo::test
