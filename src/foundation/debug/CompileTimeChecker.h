#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A project tool: constructing it stamps the present time into the generated header CurrentCompileTime.h.
class CompileTimeChecker {
public:
    static constexpr const char* ClassName = "CurrentCompileTime";
    static constexpr const char* TargetCodeFile = "src/foundation/debug/CurrentCompileTime.h";

    explicit CompileTimeChecker(std::filesystem::path projectFolder);

    /// Gives the file's path; throws when it cannot be written.
    std::filesystem::path CreateNewBuildVersionClassFile(std::string_view compileTime) const;
    static std::string GenerateCode(std::string_view compileTime);

private:
    std::filesystem::path m_ProjectFolder;
};
