#pragma once

#include <exception>
#include <string>

/// What an exception says: its message, or that its type is unknown.
std::string DescribeException(const std::exception_ptr& exception);
/// Logs an exception that ended a callback or a routine.
void ReportException(const std::exception_ptr& exception);

/// Runs a callback so that an exception is logged and ends only that call.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportException(std::current_exception());
    }
}
