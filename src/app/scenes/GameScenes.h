#pragma once

struct CommandLine;

/// The program's three scenes: "preloader", "main" and "editor".
namespace GameScenes {

void RegisterLoader();
void RegisterMain();
void RegisterEditor();

/// Registers the scenes and asks for the first one.
void Launch(const CommandLine& line);

}  // namespace GameScenes
