/*
 * Turns caught exceptions into text and log entries.
 */
#include "platform/core/Guard.h"

#include "platform/core/Log.h"

std::string DescribeException(const std::exception_ptr& exception) {
    try {
        // An exception_ptr gives no direct access to what it holds, so it is thrown again to be
        // caught by type.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of unknown type";
    }
}

void ReportException(const std::exception_ptr& exception) {
    Log::Write(LogLevel::Exception, Log::Format("{}", DescribeException(exception)));
}
