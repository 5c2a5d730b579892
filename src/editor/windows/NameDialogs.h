#pragma once

#include <string>

#include "editor/windows/BaseWindow.h"

class TSSegmentInstance;

/// A dialog that asks for the name of a tile or a segment, and refuses one that is empty or taken.
class NameDialog : public BaseWindow {
protected:
    NameDialog(std::string title, std::string buttonText);

    void Propose(std::string name);
    virtual bool IsTaken(const std::string& name) const = 0;
    virtual void Confirm(const std::string& name) = 0;

private:
    void _DrawWindow() override;

    std::string m_ButtonText;
    std::string m_NewName;
    bool m_IsConflicting = false;
};

/// The name changes only once the level store agrees.
class RenameDialog final : public NameDialog {
public:
    bool IsTile = false;
    std::string OriginalName;

    RenameDialog() : NameDialog("Rename", "Rename") {}
    void Open() override;

private:
    bool IsTaken(const std::string& name) const override;
    void Confirm(const std::string& name) override;
};

class CreateSegmentDialog final : public NameDialog {
public:
    CreateSegmentDialog() : NameDialog("Create Segment", "Create") {}
    void Open() override;

private:
    bool IsTaken(const std::string& name) const override;
    void Confirm(const std::string& name) override;
};

class CreateTileDialog final : public NameDialog {
public:
    CreateTileDialog() : NameDialog("Create Tile", "Create") {}
    void Open() override;
    /// With no segment, the tile lies loose in the workspace.
    void OpenFor(TSSegmentInstance* segment);

private:
    bool IsTaken(const std::string& name) const override;
    void Confirm(const std::string& name) override;

    Handle<TSSegmentInstance> SegmentToAddTo;
};
