#pragma once

#include <memory>

#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"

struct ImFont;
struct ImGuiWindow;

/// What the source files of Gui share. It exists from the first pass until the GUI is closed.
struct GuiState {
    static inline std::unique_ptr<GuiState> current;

    GuiState();
    ~GuiState();

    /// Call before each control or text: moves on within a row.
    void NextPlace();
    /// Adds the item that was just laid out to the controls; none for a text that is out of sight.
    GuiControl* Record(std::string_view name, std::string_view label, bool isButton);

    std::unique_ptr<Texture> glyphs;
    ImFont* boldFont = nullptr;
    std::vector<GuiControl> controls;
    /// The window that holds each of the controls.
    std::vector<ImGuiWindow*> holders;
    std::string area;
    /// Numbers the controls of the area, so that two with one label stay apart.
    int nextId = 0;
    /// How many items the present row holds; none outside a row.
    std::optional<int> rowItems;
    bool isTyping = false;
};
