#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Routine.h"

/// Two threads beside the frame's, one for each lane below, each running its tasks one after another in the order
/// given: the work that would hold up a frame, such as decoding and encoding pictures and syncing files. A task touches
/// only what it was given, and never logs. Quitting does not wait for the worker: a task still running at the end is
/// simply abandoned.
namespace Worker {

using Task = std::function<void()>;

/// The lanes have a thread each, so that a picture that a screen waits for is never held up behind the caches'
/// encodings and writes.
enum class Lane {
    /// Work whose result the player waits to see, such as decoding a picture.
    Shown,
    /// Work that only keeps something for later, such as encoding and writing a cache file.
    Kept,
};

/// Runs the task on the worker, and waits frame by frame for its end; the task runs on if the wait is given up. An
/// exception that the task throws ends only that task, and the worker goes on: its reason is put into `failure`, or
/// logged as an error without one.
Routine Away(Task task, std::shared_ptr<std::string> failure = nullptr, Lane lane = Lane::Shown);
/// Writes the file as Files::Write does, on the worker as work to keep, and logs a failure on the frame. An empty
/// content is not written. `written`, where given, tells at the end whether the file now holds the content.
Routine Write(std::filesystem::path file, std::string content, std::shared_ptr<bool> written = nullptr);
/// The same, for a content that the worker makes first in the same task, such as an encoded picture.
Routine Write(std::filesystem::path file, std::function<std::string()> make, std::shared_ptr<bool> written = nullptr);

/// Blocks this thread until the worker has run every task given to it so far, in both lanes. Tests call it before they
/// remove, read or count the files that the worker writes. It waits for ever for a task that waits for this thread, so
/// release whatever holds a lane first. Called from a task of the worker, it throws at once.
void Settle();

}  // namespace Worker
