/*
 * Generates a small header that holds a time as a string constant, and writes it into the project
 * folder when the present time differs from the constant already compiled in.
 */
#include "foundation/debug/CompileTimeChecker.h"

#include <fmt/format.h>

#include "foundation/debug/CurrentCompileTime.h"
#include "foundation/io/IOUtilities.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"

CompileTimeChecker::CompileTimeChecker(std::filesystem::path projectFolder)
    : m_ProjectFolder(std::move(projectFolder)) {
    // The comparison uses the value built into the running program, so a newly written header
    // counts only after the next build.
    if (const std::string now = Clock::Now().ToString(); now != CurrentCompileTime::Time)
        CreateNewBuildVersionClassFile(now);
}

std::filesystem::path CompileTimeChecker::CreateNewBuildVersionClassFile(std::string_view compileTime) const {
    const std::filesystem::path file = m_ProjectFolder / TargetCodeFile;
    IOUtilities::CreateDataAtPath(file, GenerateCode(compileTime), true);
    return file;
}

std::string CompileTimeChecker::GenerateCode(std::string_view compileTime) {
    // Doubled braces come out as single ones in the generated class, and Json::Quote supplies the
    // quotation marks around the time.
    return fmt::format(
        "//\n// AUTO GENERATED FILE\n//\n#pragma once\n\n"
        "class {} {{\npublic:\n    static constexpr const char* Time = {};\n}};\n",
        ClassName, Json::Quote(compileTime));
}
